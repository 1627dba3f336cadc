// HTTPS: servers are believed only what an authority vouches for.
#include "web_test.h"

#include <filesystem>

namespace gpi::test {
namespace {

using Https = WebTest;

TEST_F(Https, BelievesTheAuthorityOfTheSettings) {
    GNetHandle* const file = openUrl(session, server->secureUrl("/digits.txt").c_str(), nullptr, 0);
    ASSERT_NE(file, nullptr) << lastError();
    EXPECT_EQ(rest(file), "0123456789");
    GNetHandle* const named =
        connectTo(session, u"127.0.0.1", server->securePort(), nullptr, nullptr, G_NET_HTTPS, 0);
    GNetHandle* const asked =
        openRequest(named, nullptr, u"/digits.txt", nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(sendRequest(asked, nullptr, nullptr, 0), 1);
    EXPECT_EQ(rest(asked), "0123456789");
}

TEST_F(Https, BelievesNobodyElse) {
    for (const std::u16string& url :
         {server->strangerUrl(), server->elsewhereUrl(), server->expiredUrl()}) {
        EXPECT_EQ(openUrl(session, url.c_str(), nullptr, 0), nullptr);
        EXPECT_EQ(lastError(), G_NET_CERTIFICATE);
    }
}

TEST_F(Https, DoesNotGoOnWithoutProtection) {
    EXPECT_EQ(openUrl(session, server->secureUrl("/down").c_str(), nullptr, 0), nullptr);
    EXPECT_EQ(lastError(), G_NET_PROTOCOL);
}

TEST_F(Https, DoesNotTellPasswordsToOtherServers) {
    GNetHandle* const file = openUrl(session, loginUrl("/private-away").c_str(), nullptr, 0);
    ASSERT_NE(file, nullptr) << lastError();
    EXPECT_EQ(textOption(file, G_NET_OPTION_URL), server->secureUrl("/who"));
    EXPECT_EQ(rest(file), "authorization: ");
    GNetHandle* const asked = openUrl(session, server->url("/private-away").c_str(),
                                      u"Authorization: Basic b3BlcmF0b3I6c2VjcmV0", 0);
    EXPECT_EQ(rest(asked), "authorization: ");
}

TEST_F(Https, WantsTlsOfTheServer) {
    const std::u16string url = u"https" + server->url("/digits.txt").substr(4);
    EXPECT_EQ(openUrl(session, url.c_str(), nullptr, 0), nullptr);
    EXPECT_EQ(lastError(), G_NET_PROTOCOL);
}

/// A platform that knows of no authority.
class HttpsOfStrangers : public WebTest {
  protected:
    HttpsOfStrangers() : WebTest(Environment::Values{}) {}
};

TEST_F(HttpsOfStrangers, BelievesAnAuthorityThatTheProgramTrusts) {
    const std::u16string url = server->secureUrl("/digits.txt");
    EXPECT_EQ(openUrl(session, url.c_str(), nullptr, 0), nullptr);
    EXPECT_EQ(lastError(), G_NET_CERTIFICATE);
    std::filesystem::copy(server->authorityFile(), files.path("ours.pem"));
    EXPECT_EQ(choose(session, G_NET_OPTION_AUTHORITIES, u"C:\\ours.pem"), 1) << lastError();
    EXPECT_EQ(textOption(session, G_NET_OPTION_AUTHORITIES), u"C:\\ours.pem");
    GNetHandle* const file = openUrl(session, url.c_str(), nullptr, 0);
    ASSERT_NE(file, nullptr) << lastError();
    EXPECT_EQ(rest(file), "0123456789");
    EXPECT_EQ(choose(session, G_NET_OPTION_AUTHORITIES, u""), 1);
    EXPECT_EQ(openUrl(session, url.c_str(), nullptr, 0), nullptr);
    EXPECT_EQ(lastError(), G_NET_CERTIFICATE);
}

TEST_F(HttpsOfStrangers, RefusesFilesThatHoldNoAuthority) {
    files.write("noise.pem", "noise");
    for (const char16_t* const path : {u"none.pem", u"../ours.pem", u"/"}) {
        EXPECT_EQ(choose(session, G_NET_OPTION_AUTHORITIES, path), 0);
        EXPECT_EQ(lastError(), G_NET_LOCAL_FILE);
    }
    EXPECT_EQ(choose(session, G_NET_OPTION_AUTHORITIES, u"noise.pem"), 1);
    EXPECT_EQ(openUrl(session, server->secureUrl("/").c_str(), nullptr, 0), nullptr);
    EXPECT_EQ(lastError(), G_NET_LOCAL_FILE);
}

TEST(Settings, NameAMissingAuthorityFile) {
    testing::internal::CaptureStderr();
    const StartedPlatform platform{{"QUARLO_NET_CA_FILE", "/nonexistent/ca.pem"}};
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "gpi: cannot read the certificates of QUARLO_NET_CA_FILE, /nonexistent/ca.pem\n");
}

} // namespace
} // namespace gpi::test
