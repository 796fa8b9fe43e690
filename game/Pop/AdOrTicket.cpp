/*
 * Decides whether a dialog offers a ticket or a video advert, and carries out either choice.
 * stateOf derives the state from the counts in StatusManager, show sets the buttons to match and
 * returns it, and spendTicket takes such a state to remove one ticket. playVideo blocks taps,
 * requests the advert and sorts its result into reward, no advert or cancel.
 */
#include "Pop/AdOrTicket.h"

#include "Main.h"
#include "Pop/BasePop.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/SkipTicketCounterMC.h"
#include "system/Ad/AdManager.h"

namespace {

StatusManager& status() {
    return Main::root().pro->statusManager;
}

}  // namespace

// Stock comes before trial tickets, but counts only while the maximum is above 0. With maximum 5,
// stock 3 and trial 1 the state is TICKET_STOCK; with maximum 0 and the same counts it is
// TICKET_OTAMESHI.
int AdOrTicket::stateOf(const StatusManager& sm) {
    if (sm.adSkipTicketMax > 0 && sm.adSkipTicketStock > 0) return StatusManager::ADWATCH_STAT_TICKET_STOCK;
    return sm.adSkipTicketOtameshi > 0 ? StatusManager::ADWATCH_STAT_TICKET_OTAMESHI
                                       : StatusManager::ADWATCH_STAT_NORMAL;
}

// Every part of the face is optional, and a missing one is skipped without changing the returned
// state.
int AdOrTicket::show(const Face& face) {
    const StatusManager& sm = status();
    if (face.counter) {
        // Depends on the maximum alone, so the counter stays visible at a stock of 0.
        face.counter->setVisible(sm.adSkipTicketMax > 0);
        if (face.counter->visible()) face.counter->play_loop();
    }
    const int state = stateOf(sm);
    const bool ticket = state != StatusManager::ADWATCH_STAT_NORMAL;
    if (face.watchBtn) face.watchBtn->setVisible(!ticket);
    if (!face.ticketBtn) return state;
    face.ticketBtn->setVisible(ticket);
    if (!ticket) return state;
    const bool trial = state == StatusManager::ADWATCH_STAT_TICKET_OTAMESHI;
    if (auto* mark = face.ticketBtn->getChildByName("otamesi")) mark->setVisible(trial);
    // The cast gives null both for a missing child and for one that is not a text field. A stock
    // of 3 reads "×3".
    if (auto* count = dynamic_cast<rt::TextField*>(face.ticketBtn->getChildByName("ticketNumText")))
        count->setText("×" + std::to_string(trial ? sm.adSkipTicketOtameshi : sm.adSkipTicketStock));
    return state;
}

// The count is read again because it may have changed since the state was worked out. False means
// nothing was taken.
bool AdOrTicket::spendTicket(int state) {
    StatusManager& sm = status();
    if (state == StatusManager::ADWATCH_STAT_TICKET_STOCK && sm.adSkipTicketStock > 0) {
        sm.addAdSkipTicketStock(-1);
        return true;
    }
    if (state == StatusManager::ADWATCH_STAT_TICKET_OTAMESHI && sm.adSkipTicketOtameshi > 0) {
        sm.addAdSkipTicketOtameshi(-1);
        return true;
    }
    return false;
}

void AdOrTicket::playVideo(const rt::Liveness& owner, BasePop& dialog, Video video,
                           std::function<void()> reward, std::function<void()> noAd) {
    playVideo([token = owner.watch()] { return !token.expired(); }, dialog, std::move(video),
              std::move(reward), std::move(noAd));
}

void AdOrTicket::playVideo(std::function<bool()> ownerAlive, BasePop& dialog, Video video,
                           std::function<void()> reward, std::function<void()> noAd) {
    // With no nodes named, the whole dialog is blocked.
    if (video.untappable.empty()) video.untappable.push_back(dialog.sharedSelf());
    // Weak references, so a pending advert does not keep closed nodes alive.
    std::vector<std::weak_ptr<rt::DisplayObject>> targets;
    for (const auto& node : video.untappable) {
        if (!node) continue;
        Tutility::toEnabled(*node, false);
        targets.push_back(node);
    }
    std::weak_ptr<BasePop> open = std::static_pointer_cast<BasePop>(dialog.sharedSelf());
    Main::root().adManager->playRewardedAd(
        video.placement,
        [ownerAlive = std::move(ownerAlive), open, targets = std::move(targets), retry = video.countsRetry,
         interval = video.resetsInterval, answered = std::move(video.answered), reward = std::move(reward),
         noAd = std::move(noAd)](const std::string& result) {
            // Comes first because the callbacks may use the owner: once it is gone, none of them
            // runs and nothing is counted. An empty ownerAlive counts as alive.
            if (ownerAlive && !ownerAlive()) return;
            if (answered) answered();
            // Taps return for every result, before it is sorted, but only while the dialog exists
            // with stat above 0.
            if (auto d = open.lock(); d && d->stat > 0)
                for (const auto& t : targets)
                    if (auto node = t.lock()) Tutility::toEnabled(*node, true);
            // A cancel ends here, with neither reward nor noAd called.
            if (result == VideoAdResult::CANCELED) return;
            if (result != VideoAdResult::FINISHED) {
                // "failed", "timeout" and any answer the advert manager does not name.
                if (noAd) noAd();
                return;
            }
            if (reward) reward();
            StatusManager& sm = status();
            sm.addLogCntReward(1);
            if (retry) sm.addLogCntRetry(1);
            sm.addZissekiCnt(ZISSEKI_AD_WATCH, 1);
            if (interval) Main::root().adManager->resetInterAdCondition();
        });
}
