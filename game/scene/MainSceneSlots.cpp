// The scene of play's dialog slots, in the one order the frame visits them (the end of the frame
// loop, pollDialogs). What the scene does with each dialog is in the file of its family.
#include "scene/MainScene.h"

void MainScene::addPopSlots() {
    // MainSceneBattle.cpp: 1. the battle, 2. its victory result, 3. level-up, 4. defeat.
    addBattleSlots();
    // MainSceneKaiwa.cpp: 5. the conversation box.
    addKaiwaBoxSlot();
    // MainSceneKaihou.cpp: 6. the gate unlock confirmation, 7. the unlock show.
    addKaihouSlots();
    // MainSceneCollections.cpp: 8. to 11. the preserve, its sale and sort, the recovery offer.
    addPreserveSlots();
    // MainSceneFirstSetup.cpp: 12. to 15. name entry and outfit, with their confirmations.
    addSetupSlots();
    // MainSceneCollections.cpp: 16. to 19. the bag, item use, the encyclopedia and its details.
    addItemAndZukanSlots();
    // MainSceneMenus.cpp: 20. to 22. review request, no-video notice, share.
    addNoticeSlots();
    // MainSceneKisekae.cpp: 23. the licence card.
    addLicenseSlot();
    // MainScenePrizes.cpp: 24. pearl bonus, 25. money bonus.
    addBonusSlots();
    // MainSceneMenus.cpp: 26. to 29. the menu, its other page, the held tickets, the messenger
    // invitation; 30. the world map, 31. its warp confirmation.
    addMenuAndMapSlots();
    // MainSceneHelp.cpp: 32. the help pages.
    addHelpSlot();
    // MainSceneCollections.cpp: 33. to 35. the shop, its purchase and harpoon confirmations.
    addShopSlots();
    // MainSceneKisekae.cpp: 36. dress-up.
    addKisekaeSlot();
    // MainSceneQuests.cpp: 37. to 40. the quest board, its redraw offer, a quest's detail, its clear.
    addQuestSlots();
    // MainScenePrizes.cpp: 41. to 43. the roulette, its prize list and its prize receipt.
    addRouletteSlots();
    // MainScenePrizes.cpp: 44. to 46. the chest, the gold chest's offer and the chest's contents.
    addChestSlots();
    // MainSceneGacha.cpp: 47. to 52. the gacha screen, the outfit result, the miracle, the item and
    // outfit receipts and the outfit reward.
    addGachaSlots();
    // MainSceneHelp.cpp: 53. the ending.
    addEndingSlot();
    // MainSceneCollections.cpp: 54. the full preserve notice.
    addIkesuIppaiSlot();
    // MainSceneHelp.cpp: 55. the help index.
    addHelpIchiranSlot();
    // MainSceneMenus.cpp: 56. the picture viewer, 57. the terms, 58. the skip-ticket introduction.
    addWatchPicSlot();
    addKiyakuSlot();
    addSkipTicketSlot();
    // MainScene.cpp: 59. the question before quitting on the back key.
    addBackKeySlot();
}
