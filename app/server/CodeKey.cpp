#include "server/CodeKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace velmora::server {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::string_view kHex = "0123456789abcdef";

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error(why);
}

std::string toHex(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

int hexDigit(char c) {
    auto at = kHex.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The file's text: the key in lower-case hex, one line.
std::string parseKey(const std::string& text, const std::string& name) {
    std::string_view hex(text);
    if (!hex.empty() && hex.back() == '\n') hex.remove_suffix(1);
    if (hex.size() < 2 * kKeyBytes || hex.size() % 2 != 0)
        fail(name + " does not hold a key of 32 bytes or more");
    std::string key;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = hexDigit(hex[i]);
        int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) fail(name + " is not lower-case hex");
        key.push_back(static_cast<char>(high * 16 + low));
    }
    return key;
}

std::string readAll(int fd, const std::string& name) {
    std::string text;
    char buffer[512];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) fail("cannot read " + name);
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > 4096) fail(name + " is too long to be a key");
    }
    return text;
}

}  // namespace

CodeKeyFile ensureCodeKey(const std::filesystem::path& file, RandomBytes& random) {
    const std::string name = file.string();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            fail(name + " is not a plain file");
        }
        if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
            ::close(fd);
            fail(name + " may be read by others; make it mode 0600");
        }
        std::string text = readAll(fd, name);
        ::close(fd);
        return {parseKey(text, name), false};
    }
    if (errno != ENOENT) fail("cannot open " + name);

    std::vector<uint8_t> bytes(kKeyBytes);
    random.fill(bytes);
    std::string text = toHex(bytes) + "\n";
    // O_EXCL: a file that appeared meanwhile is never overwritten.
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) fail("cannot create " + name);
    ::fchmod(fd, 0600);
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(file.c_str());
            fail("cannot write " + name);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) fail("cannot write " + name);
    return {std::string(bytes.begin(), bytes.end()), true};
}

}  // namespace velmora::server
