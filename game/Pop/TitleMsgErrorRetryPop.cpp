/*
 * Puts the given status code into the text and latches close or retry for the owner to read.
 */
#include "Pop/TitleMsgErrorRetryPop.h"

#include <string>

#include "engine/display/TextField.h"
#include "lib/Tutility.h"

TitleMsgErrorRetryPop::TitleMsgErrorRetryPop() : BasePop("TitleMsgErrorRetryPop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("retryBtn", 0.9, BTN_RETRY);
    errorCodeText = mcChild<rt::TextField>("errorCodeText");
    if (errorCodeText) Tutility::toEnabled(*errorCodeText, false);
}

void TitleMsgErrorRetryPop::startPop(int errorCode) {
    failedErrorCode = errorCode;
    // The code is kept in failedErrorCode even when the text part is missing.
    if (errorCodeText) errorCodeText->setHtmlText("エラーコード: " + std::to_string(errorCode));
    BasePop::startPop();
}

void TitleMsgErrorRetryPop::_delete() {
    errorCodeText.reset();
    BasePop::_delete();
}
