/*
 * Binds the field classes to their names in rt::ClassRegistry, so that a field can be made from a
 * string at run time. The work is done by the constructor of one static object, which nothing has
 * to call; the bindings exist only if this object file is linked into the program. Binding stores
 * a maker and builds no field yet.
 */
#include "field/FieldClasses.h"

#include "engine/assets/Library.h"

// Each class under the name the scene of play forms from the field table's tag.
namespace {
// T must be default-constructible and derive from rt::DisplayObject, or the maker does not
// compile. The maker captures nothing, since T is fixed for each instantiation, and each call of
// it builds a new field.
template <class T>
void bindField(const char* name) {
    rt::ClassRegistry::instance().bind(
        name, [] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<T>()); });
}
// Exists so that its constructor can run these calls during static initialisation.
struct BindFields {
    BindFields() {
        // Type and name are paired by hand and the compiler does not compare them: a misspelt
        // string still builds and shows up only when the lookup misses. A new field class needs
        // its own call here.
        bindField<FIELD_KAITEI>("field.FIELD_KAITEI");
        bindField<FIELD_UNIQUE_SONCHO>("field.FIELD_UNIQUE_SONCHO");
        bindField<FIELD_ROOM_01>("field.FIELD_ROOM_01");
        bindField<FIELD_UNIQUE_TAKARA>("field.FIELD_UNIQUE_TAKARA");
        bindField<FIELD_HOKORA_01>("field.FIELD_HOKORA_01");
        bindField<FIELD_UNIQUE_POLICE_01>("field.FIELD_UNIQUE_POLICE_01");
        bindField<FIELD_DOUKUTSU>("field.FIELD_DOUKUTSU");
        bindField<FIELD_KAITEI_02>("field.FIELD_KAITEI_02");
        bindField<FIELD_ROOM_02>("field.FIELD_ROOM_02");
        bindField<FIELD_ROOM_03>("field.FIELD_ROOM_03");
        bindField<FIELD_UNIQUE_YONNAN>("field.FIELD_UNIQUE_YONNAN");
        bindField<FIELD_UNIQUE_POLICE_02>("field.FIELD_UNIQUE_POLICE_02");
        bindField<FIELD_HOKORA_02>("field.FIELD_HOKORA_02");
        bindField<FIELD_HASIGO_01>("field.FIELD_HASIGO_01");
        bindField<FIELD_HASIGO_02>("field.FIELD_HASIGO_02");
        bindField<FIELD_KAITEI_03>("field.FIELD_KAITEI_03");
        bindField<FIELD_ROOM_04>("field.FIELD_ROOM_04");
        bindField<FIELD_ROOM_05>("field.FIELD_ROOM_05");
        bindField<FIELD_ROOM_06>("field.FIELD_ROOM_06");
        bindField<FIELD_ROOM_07>("field.FIELD_ROOM_07");
        bindField<FIELD_UNIQUE_CAFE>("field.FIELD_UNIQUE_CAFE");
        bindField<FIELD_DOUKUTSU_02>("field.FIELD_DOUKUTSU_02");
        bindField<FIELD_UNIQUE_POLICE_03>("field.FIELD_UNIQUE_POLICE_03");
        bindField<FIELD_HOKORA_03>("field.FIELD_HOKORA_03");
        bindField<FIELD_HASIGO_03>("field.FIELD_HASIGO_03");
        bindField<FIELD_KAITEI_04>("field.FIELD_KAITEI_04");
        bindField<FIELD_ROOM_08>("field.FIELD_ROOM_08");
        bindField<FIELD_ROOM_09>("field.FIELD_ROOM_09");
        bindField<FIELD_ROOM_10>("field.FIELD_ROOM_10");
        bindField<FIELD_ROOM_11>("field.FIELD_ROOM_11");
        bindField<FIELD_UNIQUE_ZIMU>("field.FIELD_UNIQUE_ZIMU");
        bindField<FIELD_UNIQUE_POLICE_04>("field.FIELD_UNIQUE_POLICE_04");
        bindField<FIELD_HOKORA_04>("field.FIELD_HOKORA_04");
        bindField<FIELD_HASIGO_04>("field.FIELD_HASIGO_04");
        bindField<FIELD_KAITEI_05>("field.FIELD_KAITEI_05");
        bindField<FIELD_ROOM_12>("field.FIELD_ROOM_12");
        bindField<FIELD_UNIQUE_UROKO>("field.FIELD_UNIQUE_UROKO");
        bindField<FIELD_UNIQUE_MIDBOSS_01>("field.FIELD_UNIQUE_MIDBOSS_01");
        bindField<FIELD_UNIQUE_MIDBOSS_02>("field.FIELD_UNIQUE_MIDBOSS_02");
        bindField<FIELD_UNIQUE_MIDBOSS_03>("field.FIELD_UNIQUE_MIDBOSS_03");
        bindField<FIELD_UNIQUE_MIDBOSS_04>("field.FIELD_UNIQUE_MIDBOSS_04");
        bindField<FIELD_UNIQUE_MIDBOSS_05>("field.FIELD_UNIQUE_MIDBOSS_05");
        bindField<FIELD_ROOM_13>("field.FIELD_ROOM_13");
        bindField<FIELD_ROOM_14>("field.FIELD_ROOM_14");
        bindField<FIELD_HASIGO_05>("field.FIELD_HASIGO_05");
        bindField<FIELD_ROOM_15>("field.FIELD_ROOM_15");
        bindField<FIELD_ROOM_16>("field.FIELD_ROOM_16");
        bindField<FIELD_ROOM_17>("field.FIELD_ROOM_17");
        bindField<FIELD_ROOM_18>("field.FIELD_ROOM_18");
    }
};
// The order of static initialisation between source files is not fixed, so another file's static
// object cannot count on finding these names yet.
const BindFields bindFields;
}  // namespace
