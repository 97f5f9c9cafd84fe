/*
 * Builds a cup that can be decorated, and the controls for it. A scene calls `addCupLayers` for
 * the seen cup and for the copy, then passes both to `cupDresser`, which fills in a `CupDresser`
 * and connects the pop-ups and buttons to it. The buttons only open the pop-ups; the choices
 * inside call the dresser with an index.
 */
#include "common/cup/dressing_layout.h"

#include "baked/art/common/patterns.h"
#include "baked/art/common/stickers.h"
#include "framework/widgets/widgets.h"

namespace kitchen {
namespace {

namespace patterns = art::common::patterns;
namespace stickers = art::common::stickers;

Node& choicePopUp(const SceneFrame& frame, const std::string& title, Choices choices, Action onClose) {
    const auto [root, content] =
        popUp(frame, "PopUp" + title, {.title = title, .size = {712, 810}, .onClose = std::move(onClose)});
    // Numbers start at 0, so that a choice is at once the index into `PatternSprites`.
    choices.firstNumber = 0;
    // Left cream, the slots would be lost on the panel.
    for (Ref<Node> choice : choiceGrid(content, choices, 4, 156).children())
        choiceIcon(*choice).node().parent()->image().color = rgb(0xC4EEFF);
    return root;
}

} // namespace

CupLayers addCupLayers(Node& parent, const CupDef& def) {
    const Vec2 size = def.body.bounds.size() * def.zoom;
    Node& mask = parent.addChild({.name = "CupMask",
                                  .art = def.body,
                                  .size = size,
                                  .clip = def.seeThrough ? Clipping::HiddenMask : Clipping::Mask});
    // A cup of 300 x 400 with a zoom of 1.5 masks 450 x 600, and its pattern is a square of 600,
    // large enough for both directions.
    Node& pattern = mask.addChild({.name = "CupPattern", .size = Vec2(std::max(size.x, size.y))});
    Node& stickersMask = mask.addChild({.name = "StickersHolderMask"});
    // Beside the mask rather than in it, so that the outline is not clipped, and added last to lie
    // over the decorations.
    parent.addChild({.name = "CupOutline", .art = def.outline, .scale = def.zoom});
    return {mask, pattern.add<Image>(), stickersMask, stickersMask.addChild({.name = "StickersHolder"})};
}

Node& dressingButton(const SceneFrame& frame, std::string name, Art emblem, float x, Action onClick) {
    return poppingButton(frame.menus, {.name = std::move(name),
                                       .art = art::ui::buttons::plain_purple,
                                       .icon = emblem,
                                       .iconSize = 96,
                                       .at = {x, -556},
                                       .scale = 1.5f,
                                       .onClick = std::move(onClick)});
}

CupDresser& cupDresser(const SceneFrame& frame, const DressingDef& def) {
    auto& dresser = frame.camera.add<CupDresser>();
    dresser.PatternSprites = patterns::all;
    dresser.CupPattern = def.shown.CupPattern;
    dresser.SC_CupPattern = def.copy.CupPattern;

    dresser.stickers = frame.camera.add<Stickers>();
    dresser.stickers->StickerPrefabs = stickers::all;
    // Stickers go on the shown cup alone; of the copy only the pattern is used here.
    dresser.stickers->StickersHolder = def.shown.StickersHolder;
    dresser.stickers->decorationTransform = decorationTool(frame.activeItems, cupRules);
    // Without friction, a sticker that is pushed against the fence slides along it.
    def.shown.CupMask.addChild({.name = "Fence"}).add<Collider>(def.fence).friction = 0;

    // The actions keep a pointer to the dresser, so they must not run after it is gone.
    dresser.PopUpPatterns =
        choicePopUp(frame, "Patterns",
                    {.pictures = patterns::swatches,
                     .onChoose = std::bind_front(&CupDresser::ButtonSelectPatternClicked, &dresser)},
                    call(dresser, &CupDresser::ButtonClosePopUpPatternClicked));
    dresser.PopUpStickers = choicePopUp(
        frame, "Stickers",
        {.pictures = stickers::all, .onChoose = std::bind_front(&CupDresser::ButtonSelectStickerClicked, &dresser)},
        call(dresser, &CupDresser::ButtonClosePopUpStickerClicked));

    const Node& first = dressingButton(frame, "ButtonPatterns", patterns::emblem, def.patternsX,
                                       call(dresser, &CupDresser::ButtonShowPopUpPatternClicked));
    dressingButton(frame, "ButtonStickers", stickers::emblem, def.stickersX,
                   call(dresser, &CupDresser::ButtonShowPopUpStickerClicked));
    // The marker shares the buttons' parent, so the button's position serves as it is: {-150,
    // -556} gives {-140, -536}.
    frame.addHint(marker(frame.menus, first.position + Vec2{10, 20}));
    return dresser;
}

} // namespace kitchen
