// The power-up aura: over the diver, just above him in drawing order, while any of the six
// countdowns (bait, loupe and the four power-ups) is in force, a countdown of 0 included; gone
// once every one of them is back at -1.
#include <gtest/gtest.h>

#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

class FieldAuraTest : public FieldWorld {};

TEST_F(FieldAuraTest, TheAuraFollowsTheDiverUntilEverySixCountdownsAreOff) {
    select(3);
    field = build("aura_room", 2, 1, figures());
    StatusManager& s = sm();
    int* countdowns[] = {&s.esaInterval,
                         &s.loupeInterval,
                         &s.powerUpMamoriInterval,
                         &s.powerUpTuriunInterval,
                         &s.powerUpTakarabakoInterval,
                         &s.powerUpSellInterval};
    for (int* c : countdowns) *c = -1;
    field->itemUpEffectSyori();
    EXPECT_EQ(field->itemUpEffectMC, nullptr);
    for (std::size_t k = 0; k < std::size(countdowns); ++k) {
        *countdowns[k] = k == 2 ? 0 : 120;  // 0 still counts as in force
        field->itemUpEffectSyori();
        ASSERT_NE(field->itemUpEffectMC, nullptr) << k;
        EXPECT_EQ(field->getChildIndex(field->itemUpEffectMC.get()),
                  field->getChildIndex(field->playerMC) + 1);
        field->playerMC->setX(400 + 10.0 * k);
        field->itemUpEffectSyori();
        EXPECT_EQ(field->itemUpEffectMC->x(), field->playerMC->x());
        EXPECT_EQ(field->itemUpEffectMC->y(), field->playerMC->y());
    }
    const auto aura = field->itemUpEffectMC;  // kept, to see it taken off the field
    for (std::size_t k = 0; k < std::size(countdowns); ++k) {
        *countdowns[k] = -1;
        field->itemUpEffectSyori();
        EXPECT_EQ(field->itemUpEffectMC == nullptr, k == std::size(countdowns) - 1) << k;
    }
    EXPECT_EQ(field->getChildIndex(aura.get()), -1);
}

}  // namespace
}  // namespace fieldtest
