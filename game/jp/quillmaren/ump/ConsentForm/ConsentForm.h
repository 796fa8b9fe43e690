#pragma once
// A consent form the extension has loaded. Showing it hands it to the consent interface, whose
// "consent_form_dismissed" report tells when it has closed.
namespace rt {
class Runtime;
}

namespace quillmaren::ump {

class ConsentForm {
  public:
    explicit ConsentForm(rt::Runtime& rt) : rt_(rt) {}
    void show();

  private:
    rt::Runtime& rt_;
};

}  // namespace quillmaren::ump
