// The first half of `Gameplay`: the three booths, up to loading the machine with what was chosen.
#include "common/motion/flight.h"
#include "games/cotton/making/flavors.h"
#include "games/cotton/making/gameplay.h"

namespace kitchen::Whirlby {

// Shapes count from 1 and 0 means none, so a second choice is refused. The phase moves on at once,
// and the block of three seconds covers the glide, the pause and the fade: 2 + 0.5 + 0.5.
void Gameplay::ButtonChooseShapeClicked(int shape) {
    if (GamePhase != Phase::ChoosingShape || data().SelectedShape != 0) return;
    data().SelectedShape = shape;
    const Ref<Node> icon = shapeIcons.at(size_t(shape - 1));
    ParticlesSelectShape->setWorldPosition(icon->worldPosition());
    ParticlesSelectShape->setActive(true);
    sounds().Play_ButtonClick();
    blocker().blockFor(3);
    GamePhase = Phase::ChoosingStick;
    start(AnimateSelectShape(icon));
}

Sequence Gameplay::AnimateSelectShape(Ref<Node> icon) {
    co_await endOfFrame();
    const Ref<Node> card = icon->parent();
    SelectedItemHolder->alpha = 1;
    icon->setParent(*SelectedItemHolder);
    sounds().Play_Sound(Sound::SelectStick);
    co_await spotlight(icon, 0.1f, 3);
    co_await seconds(0.5f);

    co_await tween(2, [&](float t) { SelectedItemHolder->alpha = Vignete->alpha = lerp(0.5f, 0, t); });
    blocker().SetBlockAll(false);
    Vignete->setActive(false);
    co_await bringIn(stickScreen);

    // The icon goes home in the same step that switches its booth off, so it is not seen jumping
    // back. Left in the holder, it would show again beside the jar when a flavour is chosen and
    // the holder's alpha returns to 1.
    icon->setParent(*card);
    icon->position = {};
    icon->setScale(1);
    screenRoot(shapeScreen).setActive(false);
}

void Gameplay::ButtonChooseStickClicked(int stick) {
    if (GamePhase != Phase::ChoosingStick || data().SelectedStick != 0) return;
    blocker().SetBlockAll(true);
    const StickChoice& chosen = sticks.at(size_t(stick - 1));
    cottonStick->Stick->setSprite(chosen.picture->sprite());
    cottonStick->HintStick->setSprite(chosen.picture->sprite());
    chosen.animator->setTrigger("tStickSelected");
    data().SelectedStick = stick;
    GamePhase = Phase::ChoosingFlavor;
    start(AnimateSelectStick());
}

Sequence Gameplay::AnimateSelectStick() {
    sounds().Play_Sound(Sound::SelectStick);
    co_await seconds(0.8f);
    sounds().Play_Sound(Sound::SelectFlavor);
    co_await seconds(1);
    co_await bringIn(flavorScreen);
    screenRoot(stickScreen).setActive(false);
    blocker().SetBlockAll(false);
}

void Gameplay::ButtonChooseFlavorClicked(int flavor) {
    if (GamePhase != Phase::ChoosingFlavor || data().SelectedFlavor != 0) return;
    blocker().SetBlockAll(true);
    const FlavorChoice& chosen = flavors.at(size_t(flavor - 1));
    chosen.animator->setTrigger("tFlavorSelected");
    data().SelectedFlavor = flavor;
    GamePhase = Phase::ShowingFlavor;
    start(AnimateSelectFlavor(chosen));
}

// The argument is taken by value because a coroutine keeps its own copy across the waits, where a
// reference would lean on the caller's storage. The jar's old parent is noted so that
// ShowMakeCottonGame can put the jar back before the booth is destroyed.
Sequence Gameplay::AnimateSelectFlavor(FlavorChoice flavor) {
    tmp_selectedFlavor = flavor.animator->node();
    tmp_parentOld = tmp_selectedFlavor->parent();
    sounds().Play_Sound(Sound::SelectStick);
    SelectedItemHolder->alpha = 1;
    tmp_selectedFlavor->setParent(*SelectedItemHolder);
    ParticlesSelectShape->setWorldPosition(tmp_selectedFlavor->worldPosition());
    co_await seconds(1);
    co_await spotlight(tmp_selectedFlavor, 0.6f, std::nullopt);
    co_await seconds(2);

    flavor.sugar->stopEmitting();
    flavor.glitter->stopEmitting();
    co_await seconds(1);
    co_await fade(Vignete, 0, 1);
    Vignete->setActive(false);
    if (appIdContains("mi")) ads().DestoryBanner();
    // The pictures must be taken from the jar now, as the sequence started below destroys its
    // booth.
    loadMachine(flavor);
    co_await seconds(1);

    GamePhase = Phase::FlavorShown;
    start(ShowMakeCottonGame());
    blocker().SetBlockAll(true);
}

Sequence Gameplay::spotlight(Ref<Node> item, float chimeAt, std::optional<float> scale) {
    Vignete->alpha = 0;
    Vignete->setActive(true);
    co_await tween(0.5f, [&](float t) {
        // The step starts from where the item is now, not from where it began, so it closes in
        // faster than t. Frames at t = 0.25 and 0.5 leave 0.75 * 0.5 = 0.375 of the way, and at t
        // = 1 it is exactly in the middle.
        item->setWorldPosition(lerp(item->worldPosition(), Vec2{}, t));
        if (scale) item->scale = lerp(item->scale, Vec2(*scale), t);
        ParticlesSelectShape->setWorldPosition(item->worldPosition());
        if (t > chimeAt && t < chimeAt + 0.05f) sounds().Play_Sound(Sound::SelectFlavor);
        Vignete->alpha = clamp01(4 * t);
    });
}

// Leaves the previous booth on. The callers switch it off after this has finished, so the scene is
// not empty while the next one slides in.
Sequence Gameplay::bringIn(MiniGame screen) {
    screenRoot(screen).setActive(true);
    co_await endOfFrame();
    sounds().Play_Sound(Sound::ShowShelf);
    co_await seconds(1);
}

void Gameplay::loadMachine(const FlavorChoice& flavor) {
    FlavorCream->setSprite(flavor.FlavorCream->sprite());
    JarText->setSprite(flavor.Text->sprite());
    JarText->node().size = flavor.Text->node().size;
    PSFlavor->startColor = flavor.sugar->startColor;

    // The magic flavour has pictures of its own; the others tint white ones.
    const bool magic = data().SelectedFlavor == magicFlavor;
    const Color color = magic ? white : PSFlavor->startColor;
    // The arrival clip plays the first emitter it finds below the jar, so just one may hang there.
    // For the magic flavour the two change places.
    if (magic) {
        PSFlavor->node().setParent(*psHolder);
        PSFlavorMagic->node().setParent(*FlavorCream->node().parent());
    }
    CottonSpriteSugar->color = color;
    // The wisps come first in the list, one for each magic sprite. The stick's stream is the last
    // entry and lies beyond this loop.
    for (size_t i = 0; i < MagicCottonSprites.size(); ++i) {
        CottonImages[i]->setSprite(magic ? MagicCottonSprites[i] : WhiteCottonSprite);
        CottonImages[i]->color = color;
    }
    // Half way to white: a colour channel of 0.2 becomes 0.6.
    CottonImages.back()->color = lerp(white, color, 0.5f);
    cottonStick->CottonShape->setSprite((magic ? ShapeSpritesMagic : ShapeSprites)[size_t(data().SelectedShape - 1)]);
    cottonStick->CottonShape->color = color;
}

} // namespace kitchen::Whirlby
