// Tests in front of the FTP server.
#pragma once

#include "ftp_server.h"
#include "network.h"

#include <memory>

namespace gpi::test {

/// A server, a platform, a session and a connection for each test.
class FtpTest : public testing::Test {
  protected:
    ~FtpTest() override { EXPECT_EQ(closeHandle(session), 1); }

    GNetHandle* connect(const char16_t* user, const char16_t* password, uint32_t flags = 0) {
        return connectTo(session, u"127.0.0.1", server.port(), user, password, G_NET_FTP, flags);
    }

    /// A URL of a path on the server.
    std::u16string url(const std::string& path) {
        const std::string text =
            "ftp://operator:secret@127.0.0.1:" + std::to_string(server.port()) + path;
        return {text.begin(), text.end()};
    }

    static std::u16string folderOf(GNetHandle* connection) {
        char16_t path[100];
        int32_t size = 100;
        return getCurrentDirectory(connection, path, &size) == 1 ? path : u"failed";
    }

    FtpServer server;
    TemporaryFolder files;
    StartedPlatform platform{{"QUARLO_FILES", files.path()}};
    GNetHandle* session = openSession(nullptr);
    GNetHandle* connection = connect(u"operator", u"secret");
};

} // namespace gpi::test
