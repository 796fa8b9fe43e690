#pragma once
// The title's error dialog after a failed launch check: shows the HTTP status of the last
// attempt and offers back to the title and retry.
#include "Pop/BasePop.h"

namespace rt {
class TextField;
}

class TitleMsgErrorRetryPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_RETRY = 2;

    TitleMsgErrorRetryPop();

    // errorCode: the status of the last attempt, -1 when none arrived.
    void startPop(int errorCode);
    void _delete() override;

    int failedErrorCode = 0;
    std::shared_ptr<rt::TextField> errorCodeText;

  private:
    using BasePop::startPop;
};
