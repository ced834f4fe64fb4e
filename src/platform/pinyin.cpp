// Pinyin initials from ICU's Han-Latin transliteration, remembered per character.
#include "platform/pinyin.h"

#include "platform/text.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>

namespace tarvel {
namespace {

// One byte per two-byte code: 0 not looked up yet, 1 none, a letter, or
// 'Z', 'C', 'S' for "zh", "ch", "sh".
using Table = std::array<unsigned char, 65536>;

icu::Transliterator* transliterator() {
    static const std::unique_ptr<icu::Transliterator> t = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
            "Han-Latin; Latin-ASCII; Lower", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return t.get();
}

unsigned char lookUp(std::string_view character) {
    icu::Transliterator* t = transliterator();
    if (!t) return 1;
    const std::string utf8 = gbToUtf8(character);
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    const UChar32 c = text.char32At(0);
    if (!u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC)) return 1;
    t->transliterate(text);
    std::string latin;
    text.toUTF8String(latin);
    if (latin.empty() || latin[0] < 'a' || latin[0] > 'z') return 1;
    if (latin.size() > 1 && latin[1] == 'h' && (latin[0] == 'z' || latin[0] == 'c' || latin[0] == 's'))
        return static_cast<unsigned char>(latin[0] - 'a' + 'A');
    return static_cast<unsigned char>(latin[0]);
}

std::string spelled(unsigned char code) {
    if (code == 1) return {};
    if (code >= 'A' && code <= 'Z') return {static_cast<char>(code - 'A' + 'a'), 'h'};
    return {static_cast<char>(code)};
}

}  // namespace

std::string pinyinInitial(std::string_view gb) {
    if (gb.size() < 2 || gbCharLength(gb, 0) != 2) return {};
    static Table table{};
    const auto index = static_cast<size_t>(static_cast<unsigned char>(gb[0]) << 8 |
                                           static_cast<unsigned char>(gb[1]));
    if (table[index] == 0) table[index] = lookUp(gb.substr(0, 2));
    return spelled(table[index]);
}

}  // namespace tarvel
