#pragma once
// The advert-or-ticket button of every dialog that pays out after a rewarded video. When it
// opens, the dialog shows either its video button (state 0) or its ticket button, for a stocked
// (1) or a trial (2) skip ticket. A ticket pays the same reward at once but counts as no video;
// a video watched to its end also counts one rewarded advert in the play log and one for
// achievement 54, and in most offers restarts the interstitial interval.
//
// What differs between the dialogs is what they hand in: the advert name, what takes no taps
// while the video plays, whether a finished video also counts a retry or restarts the interval,
// and the reward.
//
//   adBtnStatus = AdOrTicket::show({watchBtn.get(), ticketBtn.get(), skipTicketCounterMC.get()});
//   // the video bit:
//   AdOrTicket::playVideo(alive_, *this, {.placement = "hpKaihukuPop"}, reward, notice);
//   // the ticket bit:
//   if (AdOrTicket::spendTicket(adBtnStatus)) reward(); else redraw();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"

class BasePop;
class SkipTicketCounterMC;
class StatusManager;
namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

class AdOrTicket {
  public:
    // The achievement that counts the rewarded videos watched to their end.
    static constexpr int ZISSEKI_AD_WATCH = 54;

    // The state from the skip-ticket counts: with a stock in use (adSkipTicketMax above 0) a
    // stocked ticket first, then a trial one; without, a trial one; else the video.
    static int stateOf(const StatusManager& sm);

    // The parts of the button a dialog draws; any of them may be missing.
    struct Face {
        rt::DisplayObject* watchBtn = nullptr;
        // Holds "ticketNumText" ("×" and the count of the kind it spends) and the trial mark
        // "otamesi".
        rt::DisplayObjectContainer* ticketBtn = nullptr;
        // Shown, and stepped once, while the stock is in use.
        SkipTicketCounterMC* counter = nullptr;
    };
    // Chooses the state from the counts held now and draws it; returns the state.
    static int show(const Face& face);

    // Takes one ticket of the kind the state names. False, and nothing taken, in state 0 or when
    // none of that kind is held any more.
    static bool spendTicket(int state);

    struct Video {
        std::string placement{};
        // What takes no taps while the video plays: the dialog, unless its buttons are named
        // here. They take taps again on the answer while the dialog is still open.
        std::vector<std::shared_ptr<rt::DisplayObject>> untappable{};
        // A finished video also counts a retry (the defeat's revival).
        bool countsRetry = false;
        // A finished video restarts the interstitial conditions.
        bool resetsInterval = false;
        // Runs first on every answer (the dialog's own note that no video is playing).
        std::function<void()> answered{};
    };
    // Asks the advert manager for the video. Its answer reaches nothing once `owner` has ended.
    // "canceled" does nothing more; "finished" runs `reward`, then counts the video; any other
    // answer calls `noAd` (the no-advert notice).
    static void playVideo(const rt::Liveness& owner, BasePop& dialog, Video video,
                          std::function<void()> reward, std::function<void()> noAd);
    // The same, for an owner that says whether it is still there (none: always).
    static void playVideo(std::function<bool()> ownerAlive, BasePop& dialog, Video video,
                          std::function<void()> reward, std::function<void()> noAd);
};
