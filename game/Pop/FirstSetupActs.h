#pragma once
// The scene of play's reactions to the first set-up dialogs, once per frame in its slots' act
// (the host clears the bits afterwards):
//
//     pops_.add(firstSetupPop, {.act = [this](FirstSetupPop& p) { FirstSetupActs::nameEntry(p, *this); }});
//     pops_.add(firstSetupKakuninPop,
//               {.act = [this](FirstSetupKakuninPop& p) { FirstSetupActs::nameKakunin(p, *this); }});
//     pops_.add(firstSoubiPop, {.act = [this](FirstSoubiPop& p) { FirstSetupActs::outfit(p, *this); }});
//     pops_.add(firstSoubiKakuninPop, {.act = [this](FirstSoubiKakuninPop& p) {
//         FirstSetupActs::outfitKakunin(p, firstSoubiPop.get(), *this); }});
//
// The middle of the set-up fade closes both name dialogs: nameFadeMiddle.
class FirstSetupPop;
class FirstSetupKakuninPop;
class FirstSoubiPop;
class FirstSoubiKakuninPop;
class SetupScene;

namespace FirstSetupActs {

// The stage events of the set-up: stage 0 started and cleared, stage 1 started.
inline constexpr int STAGE_SETUP = 0;
inline constexpr int STAGE_FIRST = 1;
inline constexpr int FADE_BLACK = 1;
inline constexpr double FADE_HOLD_SECONDS = 2;

// Bit 1, when no confirmation is open: the name is checked and, when acceptable, proposed.
void nameEntry(FirstSetupPop& pop, SetupScene& scene);
// Bit 1: the name is kept, the black fade starts and the stage events go; bit 2: it closes.
void nameKakunin(FirstSetupKakuninPop& pop, SetupScene& scene);
// The screen is black: both name dialogs close (either may be gone already).
void nameFadeMiddle(FirstSetupPop* entry, FirstSetupKakuninPop* kakunin);
// Bit 1 (decide) before bit 2 (a cell tapped).
void outfit(FirstSoubiPop& pop, SetupScene& scene);
// Bit 1: head and body take the set, the conversation goes on, both close; bit 2: it closes.
void outfitKakunin(FirstSoubiKakuninPop& pop, FirstSoubiPop* choice, SetupScene& scene);

}  // namespace FirstSetupActs
