#include "corvane/pop/DefaultVideoLoading.h"

#include <stdexcept>

#include "engine/assets/Library.h"

namespace corvane {

namespace {

template <class T>
T* child(const rt::MovieClip& clip, std::string_view name) {
    auto* found = dynamic_cast<T*>(clip.timelineChild(name));
    if (!found)
        throw std::runtime_error("DefaultVideoLoading: the symbol needs the child " + std::string(name));
    return found;
}

}  // namespace

DefaultVideoLoading::DefaultVideoLoading(std::string lang)
    : BaseVideoLoading(rt::Library::current().createAs<rt::MovieClip>(SYMBOL), 320, 560, std::move(lang)) {
    setBackground(child<rt::DisplayObject>(node(), "bg"));
    setCancelButton(child<rt::DisplayObject>(node(), "cancelButton"));
    popBase_ = child<rt::MovieClip>(node(), "popBase");
    popBase_->gotoAndStop(this->lang() == "ja" ? "ja" : "en");
}

}  // namespace corvane
