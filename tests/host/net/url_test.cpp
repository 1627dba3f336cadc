// Services 83 to 86.
#include "network.h"

namespace gpi::test {
namespace {

/// What one of the services makes of text, or its error as a number.
template <typename Service>
std::u16string made(Service&& service) {
    char16_t text[G_URL_SIZE];
    int32_t size = G_URL_SIZE;
    if (service(text, &size) != 1) {
        const std::string number = std::to_string(lastError());
        return {number.begin(), number.end()};
    }
    EXPECT_EQ(lastError(), G_NET_OK);
    EXPECT_EQ(static_cast<size_t>(size), std::u16string(text).size());
    return text;
}

std::u16string usual(const char16_t* url, uint32_t flags = 0) {
    return made([&](auto* text, auto* size) { return canonicalizeUrl(url, text, size, flags); });
}

std::u16string combined(const char16_t* base, const char16_t* relative, uint32_t flags = 0) {
    return made(
        [&](auto* text, auto* size) { return combineUrl(base, relative, text, size, flags); });
}

std::u16string created(const GNetUrl& parts, uint32_t flags = 0) {
    return made([&](auto* text, auto* size) { return createUrl(&parts, flags, text, size); });
}

void write(char16_t* part, const std::u16string& text) {
    part[text.copy(part, text.size())] = u'\0';
}

int32_t errorOfCracking(const char16_t* url) {
    GNetUrl parts{};
    EXPECT_EQ(crackUrl(url, 0, &parts), 0);
    return lastError();
}

TEST(Url, ComesApart) {
    GNetUrl parts{};
    ASSERT_EQ(
        crackUrl(u"HTTPS://u%20s:p%40w@Panel.Example:8443/a%20b/c.nc?x=1&y=%32#top", 0, &parts), 1);
    EXPECT_EQ(parts.protocol, G_NET_HTTPS);
    EXPECT_EQ(parts.port, 8443);
    EXPECT_EQ(parts.user, std::u16string(u"u%20s"));
    EXPECT_EQ(parts.password, std::u16string(u"p%40w"));
    EXPECT_EQ(parts.host, std::u16string(u"panel.example"));
    EXPECT_EQ(parts.path, std::u16string(u"/a%20b/c.nc"));
    EXPECT_EQ(parts.extra, std::u16string(u"?x=1&y=%32#top"));
    ASSERT_EQ(crackUrl(u"ftp://u%20s:p%40w@host/a%20b?x=%20", G_URL_DECODE, &parts), 1);
    EXPECT_EQ(parts.protocol, G_NET_FTP);
    EXPECT_EQ(parts.port, 0);
    EXPECT_EQ(parts.user, std::u16string(u"u s"));
    EXPECT_EQ(parts.password, std::u16string(u"p@w"));
    EXPECT_EQ(parts.path, std::u16string(u"/a b"));
    EXPECT_EQ(parts.extra, std::u16string(u"?x= "));
    ASSERT_EQ(crackUrl(u"http://[::1]:80", 0, &parts), 1);
    EXPECT_EQ(parts.host, std::u16string(u"[::1]"));
    EXPECT_EQ(parts.port, 80);
    EXPECT_EQ(parts.path, std::u16string(u"/"));
    EXPECT_EQ(parts.user, std::u16string());
    EXPECT_EQ(parts.extra, std::u16string());
}

TEST(Url, ThatIsNoneIsRefused) {
    EXPECT_EQ(errorOfCracking(u""), G_NET_URL);
    EXPECT_EQ(errorOfCracking(u"panel.example/path"), G_NET_URL);
    EXPECT_EQ(errorOfCracking(u"http://"), G_NET_URL);
    EXPECT_EQ(errorOfCracking(u"http://a b/"), G_NET_URL);
    EXPECT_EQ(errorOfCracking(u"http://host:65536/"), G_NET_URL);
    EXPECT_EQ(errorOfCracking(u"http://host:x/"), G_NET_URL);
    EXPECT_EQ(errorOfCracking(u"file:///etc/passwd"), G_NET_PROTOCOL);
    EXPECT_EQ(errorOfCracking(u"gopher://host/"), G_NET_PROTOCOL);
    EXPECT_EQ(errorOfCracking(u"http://host/\n"), G_NET_ARGUMENT);
    const char16_t broken[] = {u'h', 0xD800, u'\0'};
    EXPECT_EQ(errorOfCracking(broken), G_NET_ARGUMENT);
}

TEST(Url, ThatIsTooLongIsRefusedAndLeavesTheParts) {
    GNetUrl parts{};
    parts.port = 7;
    const std::u16string most(G_URL_PATH_SIZE - 2, u'p');
    EXPECT_EQ(crackUrl((u"http://host/" + most).c_str(), 0, &parts), 1);
    parts.port = 7;
    EXPECT_EQ(crackUrl((u"http://host/p" + most).c_str(), 0, &parts), 0);
    EXPECT_EQ(lastError(), G_NET_BUFFER);
    EXPECT_EQ(parts.port, 7);
    const std::u16string extra(G_URL_PART_SIZE, u'e');
    EXPECT_EQ(crackUrl((u"http://host/?" + extra).c_str(), 0, &parts), 0);
    EXPECT_EQ(lastError(), G_NET_BUFFER);
}

TEST(Url, IsPutTogether) {
    GNetUrl parts{};
    parts.protocol = G_NET_FTP;
    write(parts.host, u"host");
    EXPECT_EQ(created(parts), u"ftp://host/");
    parts.port = 2121;
    write(parts.user, u"me");
    write(parts.path, u"/a/b");
    write(parts.extra, u"?q#f");
    EXPECT_EQ(created(parts), u"ftp://me@host:2121/a/b?q#f");
    write(parts.host, u"::1");
    EXPECT_EQ(created(parts), u"ftp://me@[::1]:2121/a/b?q#f");
}

TEST(Url, IsTheSameAgainAfterDecodingAndEncoding) {
    const std::u16string url =
        u"http://u%40s:p%3aw@host/50%25%20off/%2541/%C3%BC%3F%23?x=%20&y=%25#%7B";
    GNetUrl parts{};
    ASSERT_EQ(crackUrl(url.c_str(), G_URL_DECODE, &parts), 1);
    EXPECT_EQ(parts.path, std::u16string(u"/50% off/%41/\u00FC?#"));
    EXPECT_EQ(created(parts, G_URL_ENCODE), url);
}

TEST(Url, OfPartsThatDoNotFitIsRefused) {
    GNetUrl good{};
    good.protocol = G_NET_HTTP;
    write(good.host, u"host");
    GNetUrl parts = good;
    parts.protocol = 4;
    EXPECT_EQ(created(parts), u"6") << "protocol";
    parts = good;
    parts.port = 65536;
    EXPECT_EQ(created(parts), u"1") << "argument";
    parts = good;
    parts.port = -1;
    EXPECT_EQ(created(parts), u"1");
    for (const std::u16string host : {u"", u"a b", u"a/b", u"a@b", u"a:b:c]"}) {
        parts = good;
        write(parts.host, host);
        EXPECT_EQ(created(parts), u"1");
    }
    parts = good;
    write(parts.extra, u"no mark");
    EXPECT_EQ(created(parts), u"1");
    parts = good;
    write(parts.path, u"/a b");
    EXPECT_EQ(created(parts), u"5") << "no URL without encoding";
    parts = good;
    write(parts.user, u"elsewhere/");
    EXPECT_EQ(created(parts), u"5") << "it would lead elsewhere";
    EXPECT_EQ(created(parts, G_URL_ENCODE), u"http://elsewhere%2f@host/");
    parts = good;
    write(parts.host, u"HOST");
    EXPECT_EQ(created(parts), u"http://host/");
    parts = good;
    std::fill(std::begin(parts.user), std::end(parts.user), u'u');
    EXPECT_EQ(created(parts), u"1") << "without an end";
}

TEST(Url, HasAUsualForm) {
    EXPECT_EQ(usual(u"HTTP://HOST:80/a/./b/../c"), u"http://host/a/c");
    EXPECT_EQ(usual(u"http://host"), u"http://host/");
    EXPECT_EQ(usual(u"http://host:8080/"), u"http://host:8080/");
    EXPECT_EQ(usual(u"http://host/../../x"), u"http://host/x");
    EXPECT_EQ(usual(u"http://host/a/../b", G_URL_KEEP_DOTS), u"http://host/a/../b");
    EXPECT_EQ(usual(u"http://host/a%20b?c%20d#e%20f", G_URL_DECODE), u"http://host/a b?c d#e f");
    EXPECT_EQ(usual(u"http://host/a b\u00FC%20%zz?c d|{", G_URL_ENCODE),
              u"http://host/a%20b%C3%BC%20%25zz?c%20d%7C%7B");
    EXPECT_EQ(usual(u"http://host/a b"), u"5");
    EXPECT_EQ(usual(u"mailto:me"), u"6");
}

TEST(Url, LeadsFromAnother) {
    const char16_t* const base = u"http://host/a/b/c?q#f";
    EXPECT_EQ(combined(base, u"d"), u"http://host/a/b/d");
    EXPECT_EQ(combined(base, u"../d"), u"http://host/a/d");
    EXPECT_EQ(combined(base, u"/d"), u"http://host/d");
    EXPECT_EQ(combined(base, u"?x"), u"http://host/a/b/c?x");
    EXPECT_EQ(combined(base, u"//Other:80/d"), u"http://other/d");
    EXPECT_EQ(combined(base, u"ftp://other/d"), u"ftp://other/d");
    EXPECT_EQ(combined(base, u"d e", G_URL_ENCODE), u"http://host/a/b/d%20e");
    EXPECT_EQ(combined(base, u"file:///etc/passwd"), u"6");
    EXPECT_EQ(combined(u"a/b", u"c"), u"5");
}

TEST(Url, SaysHowMuchRoomItNeeds) {
    char16_t text[16] = u"unchanged";
    int32_t size = 12;
    EXPECT_EQ(canonicalizeUrl(u"http://host/", text, &size, 0), 0);
    EXPECT_EQ(lastError(), G_NET_BUFFER);
    EXPECT_EQ(size, 13);
    EXPECT_EQ(std::u16string(text), u"unchanged");
    EXPECT_EQ(canonicalizeUrl(u"http://host/", text, &size, 0), 1);
    EXPECT_EQ(size, 12);
    EXPECT_EQ(std::u16string(text), u"http://host/");
    size = 0;
    EXPECT_EQ(canonicalizeUrl(u"http://host/", nullptr, &size, 0), 0);
    EXPECT_EQ(lastError(), G_NET_BUFFER);
    EXPECT_EQ(size, 13);
}

} // namespace
} // namespace gpi::test
