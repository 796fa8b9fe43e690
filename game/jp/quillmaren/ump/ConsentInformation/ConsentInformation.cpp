/*
 * Keeps one instance per runtime as a service and passes its questions and requests on to that
 * runtime's UMP, holding no consent state itself.
 */
#include "jp/quillmaren/ump/ConsentInformation/ConsentInformation.h"

#include "engine/core/Runtime.h"
#include "jp/quillmaren/ump/UMP.h"

namespace quillmaren::ump {

ConsentInformation& ConsentInformation::getInstance() {
    return getInstance(rt::Runtime::current());
}

ConsentInformation& ConsentInformation::getInstance(rt::Runtime& rt) {
    if (ConsentInformation* found = rt.findService<ConsentInformation>()) return *found;
    return rt.provide(std::make_shared<ConsentInformation>(rt));
}

void ConsentInformation::dispose(rt::Runtime& rt) {
    // UMP::dispose() comes here too, so a reference from getInstance() must not be kept across
    // either call.
    rt.withdraw<ConsentInformation>();
}

// Looked up on each call rather than stored, because a disposed UMP is replaced by a new instance.
UMP& ConsentInformation::ump() {
    return UMP::service(rt_);
}

std::string ConsentInformation::getConsentStatus() {
    return ump()._getConsentStatus();
}

std::string ConsentInformation::getPrivacyOptionsRequirementStatus() {
    return ump()._getPrivacyOptionsRequirementStatus();
}

bool ConsentInformation::canRequestAds() {
    return ump()._canRequestAds();
}

bool ConsentInformation::isConsentFormAvailable() {
    return ump()._isConsentFormAvailable();
}

void ConsentInformation::reset() {
    ump()._reset();
}

void ConsentInformation::requestConsentInfoUpdate(const ConsentRequestParameters& parameters) {
    ump()._requestConsentInfoUpdate(parameters.toJson());
}

}  // namespace quillmaren::ump
