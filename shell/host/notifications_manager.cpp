/*
 * Keeps one reminder pending: each start replaces it with a new one, 172800 seconds ahead, under a
 * fixed id.
 */
#include "shell/host/notifications_manager.h"

#include "engine/host/host.h"
#include "engine/store/store.h"

namespace kitchen::Frostwick {

void NotificationsManager::onStart() {
    constexpr int reminderId = 11223380, twoDays = 172800;
    constexpr const char* reminders[]{"Come back and decorate your frozen dessert!",
                                      "New ingredients for slushies are waiting! Hurry up!"};
    int reminder = 0;
    // A missing LastTime marks the first start, which has nothing to cancel and uses message 0. It
    // is written only then, so later starts do not update it.
    if (stage().store.text("LastTime")) {
        // The result indexes reminders, so the range must match its two entries.
        reminder = stage().random.range(0, 2);
        CancelNottificationWithID(reminderId);
    } else {
        stage().store.set("LastTime", stage().now().text());
    }
    SetNottification(twoDays, reminders[reminder], reminderId);
}

void NotificationsManager::SetNottification(int timeOffset, const std::string& message, int id) {
    stage().host.call("SendNotification", {std::to_string(timeOffset), message, id});
}

void NotificationsManager::CancelNottificationWithID(int id) { stage().host.call("CancelNotification", {id}); }

} // namespace kitchen::Frostwick
