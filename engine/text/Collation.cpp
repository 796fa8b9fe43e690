#include "engine/text/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace rt {

namespace {

icu::UnicodeString fromUtf8(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string toUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace

struct Collator::Impl {
    std::unique_ptr<icu::Collator> collator;
};

Collator::Collator(std::string_view locale) : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale loc = icu::Locale::forLanguageTag(
        icu::StringPiece(locale.data(), static_cast<int32_t>(locale.size())), status);
    if (U_FAILURE(status) || loc.isBogus())
        throw std::invalid_argument("Collator: bad locale '" + std::string(locale) + "'");
    impl_->collator.reset(icu::Collator::createInstance(loc, status));
    if (U_FAILURE(status) || !impl_->collator)
        throw std::invalid_argument("Collator: no order for '" + std::string(locale) +
                                    "': " + u_errorName(status));
}

Collator::~Collator() = default;
Collator::Collator(Collator&&) noexcept = default;
Collator& Collator::operator=(Collator&&) noexcept = default;

int Collator::compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = impl_->collator->compare(fromUtf8(a), fromUtf8(b), status);
    if (U_FAILURE(status)) return a < b ? -1 : (a == b ? 0 : 1);
    return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

std::string toLowerCase(std::string_view s) {
    icu::UnicodeString u = fromUtf8(s);
    return toUtf8(u.toLower(icu::Locale::getRoot()));
}

std::string toUpperCase(std::string_view s) {
    icu::UnicodeString u = fromUtf8(s);
    return toUtf8(u.toUpper(icu::Locale::getRoot()));
}

}  // namespace rt
