/*
 * Passes a form's show request on to its runtime's UMP.
 */
#include "jp/quillmaren/ump/ConsentForm/ConsentForm.h"

#include "jp/quillmaren/ump/UMP.h"

namespace quillmaren::ump {

void ConsentForm::show() {
    UMP::service(rt_)._show();
}

}  // namespace quillmaren::ump
