/*
 * A popup built on BasePop whose only button sets the close bit.
 */
#include "Pop/IkesuIppaiPop.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(IkesuIppaiPop, "IkesuIppaiPop");

IkesuIppaiPop::IkesuIppaiPop() : BasePop("IkesuIppaiPop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
}
