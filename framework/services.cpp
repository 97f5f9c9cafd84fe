/*
 * Looks each service up in the shared record at the time of the call, so a component follows the
 * game that the loaded scene has set. The entry must be filled by then.
 */
#include "framework/services.h"

#include "framework/framework.h"

namespace kitchen {

SoundManager& GameComponent::sounds() const { return *services().of(services().game).sounds; }
// transitionGame is set apart from game, so a scene may use one game's sounds and another's
// transition.
LevelTransition& GameComponent::transition() const { return *services().of(services().transitionGame).transition; }
EscapeButtonManager& GameComponent::backKey() const { return *services().of(services().game).backKey; }
BlockClicks& GameComponent::blocker() const { return *services().blocker; }
MenuManager& GameComponent::menus() const { return *services().menus; }
Tutorial& GameComponent::tutorial() const { return *services().tutorial; }

void GameComponent::requestInterstitial(GameSettings::Interstitial rule) const {
    using enum GameSettings::Interstitial;
    if (rule == Always || (rule == ExceptOnOppo && !isOppoBuild())) services().adverts.interstitial();
}

} // namespace kitchen
