/*
 * Dresses a finished treat with the choices in the record, and reduces the five treats to the
 * recipe's one.
 */
#include "games/icecream/treats/treat.h"

namespace kitchen::Icecream {

void Treat::dress(const GameData& data) const {
    if (const auto* popsicle = std::get_if<Popsicle>(&model)) return popsicle->dress(data);
    const auto& serving = std::get<Serving>(model);
    serving.showFlavors(data.iceCreamBallIndex);
    if (serving.CupFront && data.FinishedCupSprite) serving.CupFront->setSprite(data.FinishedCupSprite);
}

const Treat& keepRecipe(const Treats& treats, const GameData& data) {
    // Recipes count from 1, and 0 also takes the first: 4 gives index 3, the two-ball cone. The
    // result refers into `treats`, which must outlive it.
    const Treat& kept = treats.at(size_t(std::max(data.gameNo, 1) - 1));
    for (const Treat& treat : treats)
        if (&treat != &kept) treat.root->destroy();
    kept.root->setActive(true);
    kept.dress(data);
    return kept;
}

} // namespace kitchen::Icecream
