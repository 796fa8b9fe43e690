// The table facts the heads-up display relies on: the shop buildings whose keepers the action
// button draws, the ladder and laboratory destinations and the two doors it names, and the
// story keys of its names, icons and quest markers.
#include "contentcheck/ContentChecker.h"

namespace contentCheck {

void checkHud(Checker& c) {
    const Table B = Table::FIELD_TATEMONO;
    struct Shop {
        int field, building;
    };
    for (const Shop& s :
         {Shop{1, 4}, Shop{1, 5}, Shop{8, 4}, Shop{8, 3}, Shop{16, 8}, Shop{16, 9}, Shop{26, 5}, Shop{26, 6}})
        c.expect(c.find(B, 1, s.field, 2, s.building) > 0, B,
                 "no shop building " + str(s.building) + " of field " + str(s.field));
    for (int field : {35, 37})
        c.expect(c.find(B, 1, field) > 0, B, "no shop building in field " + str(field));

    const Table L = Table::LOCK;
    for (int dest : {999, 888}) c.expect(c.find(L, 12, dest) > 0, L, "no gate leads to " + str(dest));
    struct Door {
        int field, gate;
    };
    for (const Door& d : {Door{1, 18}, Door{46, 1}})
        c.expect(c.find(L, 3, d.field, 4, d.gate) > 0, L,
                 "no door: gate " + str(d.gate) + " of field " + str(d.field));

    for (int key : {83, 92, 112, 115})
        c.expect(c.find(Table::EVENT, 1, key) > 0, Table::EVENT, "no row for event key " + str(key));
}

}  // namespace contentCheck
