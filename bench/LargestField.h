#pragma once
// The largest and busiest field: the one whose layout places the most parts (other than
// `besides`, when given), as the shipped library draws it.
#include <cstddef>
#include <string>

#include "engine/assets/Library.h"
#include "field/FieldTags.h"

inline int largestField(int besides = 0) {
    int best = 1;
    std::size_t most = 0;
    for (std::size_t i = 0; i < FIELD_TAGS.size(); ++i) {
        const int fieldNo = static_cast<int>(i) + 1;
        const std::string name = "FIELD_" + std::string(FIELD_TAGS[i]);
        if (fieldNo == besides || !rt::Library::current().hasSymbol(name)) continue;
        const auto s = rt::Library::current().symbol(name);
        if (s->children.size() > most) {
            most = s->children.size();
            best = fieldNo;
        }
    }
    return best;
}
