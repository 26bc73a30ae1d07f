#include "runtime/Cp932.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP932 converter");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on a sequence it cannot take, writes `replacement` and
    // skips `skip(in)` input bytes.
    template <class Skip>
    std::string Run(std::string_view in, std::string_view replacement, Skip skip, std::size_t* replaced)
    {
        std::size_t replacements = 0;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(in.size() * 2 + 8);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[1024];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                out.append(replacement);
                ++replacements;
                const size_t n = std::min(srcLeft, skip(std::string_view(src, srcLeft)));
                src += n;
                srcLeft -= n;
            }
        }
        if (replaced) *replaced = replacements;
        return out;
    }

private:
    iconv_t cd_;
};

size_t Utf8Length(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return n > s.size() ? s.size() : n;
}

size_t Cp932Length(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (!lead || s.size() < 2) return 1;
    // A byte that cannot follow a lead byte (a blank, say) is left to be read
    // on its own, so a stray lead byte does not swallow a delimiter.
    const auto t = static_cast<unsigned char>(s[1]);
    const bool trail = (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC);
    return trail ? 2 : 1;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8, std::size_t* replaced)
{
    thread_local Converter c("CP932", "UTF-8");
    return c.Run(utf8, "?", Utf8Length, replaced);
}

std::string Cp932ToUtf8(std::string_view bytes, std::size_t* replaced)
{
    thread_local Converter c("UTF-8", "CP932");
    return c.Run(bytes, "\xEF\xBF\xBD", Cp932Length, replaced);
}
