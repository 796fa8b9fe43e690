#include "jp/quillmaren/ump/stub/UMPStub.h"

#include "jp/quillmaren/ump/UMP.h"

namespace quillmaren::ump {

void UMPStub::requestConsentInfoUpdate() {
    owner_.onStatus(std::string(CONSENT_INFO_UPDATE_SUCCESS), "");
}

void UMPStub::loadConsentForm() {
    owner_.onStatus(std::string(CONSENT_FORM_LOAD_SUCCESS), "");
}

void UMPStub::dismissForm() {
    owner_.onStatus(std::string(CONSENT_FORM_DISMISSED), "");
}

}  // namespace quillmaren::ump
