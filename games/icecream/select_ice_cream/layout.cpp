/*
 * Builds the recipe-choosing screen: a swipeable row of panels, one for each row of `menu`, with
 * arrow buttons and a Home button. The carousel component sits on the camera, and the panels,
 * arrows and Home button call its handlers, so this code only wires nodes together. The content
 * holder has to exist before the first panel is added, because the panels are placed inside it.
 */
#include "baked/art/icecream/recipes.h"
#include "baked/art/ui/rooms.h"
#include "framework/widgets/widgets.h"
#include "games/icecream/scenes.h"
#include "games/icecream/select_ice_cream/carousel.h"

namespace kitchen::Icecream {
namespace {

namespace recipes = art::icecream::recipes;

struct Recipe {
    int number;
    const char* title;
    Art card, treat;
};

// The order here is that of the panels from left to right; `number` identifies the recipe and need
// not match its place.
constexpr Recipe menu[]{
    {3, "One scoop", recipes::card_blue, recipes::oneBall},
    {4, "Two scoops", recipes::card_pink, recipes::twoBalls},
    {5, "Ice-cream cup", recipes::card_yellow, recipes::threeBalls},
    {0, "Fruit popsicle", recipes::card_lilac, recipes::fruitPopsicle},
    {2, "Rainbow popsicle", recipes::card_mint, recipes::layeredPopsicle},
};

void addPanel(Carousel& carousel, const Recipe& recipe) {
    // The list's length before the push gives the place: the first panel stands at x = 0, the
    // third at 980. The click passes the recipe's number, not that index, so the third panel
    // passes 5.
    Button& panel = button(*carousel.ContentHolder, {.name = fmt::format("Recipe{}", recipe.number),
                                                     .art = recipe.card,
                                                     .at = {490 * float(carousel.ItemPanels.size()), 0},
                                                     .onClick = call(carousel, &Carousel::SelectPanel, recipe.number)});
    carousel.ItemPanels.push_back(panel.node());
    label(*panel.face, {.text = recipe.title, .at = {0, -350}, .fontSize = 52});
    Node& treat = panel.face->addChild({.name = "Treat", .art = recipe.treat, .at = {0, 56}});
    Particles& sparkles = sparkleBurst(*panel.face, {0, 120});

    Animator& animator =
        bob(treat, 14, 2.6f)
            .state("Chosen", {{keys::scale(treat, {{0, 1}, {0.2f, 1.16f, Ease::Out}, {0.7f, 1, Ease::Bounce}})},
                              {{0, call(sparkles, &Particles::play)}}});
    // A second handler, beside the one that selects the panel: the treat swells to 1.16 of its
    // size at 0.2 s and settles by 0.7 s.
    panel.onClick.add(call(animator, &Animator::play, "Chosen", 0.0f));
}

} // namespace

void buildSelectIceCream(Node& root) {
    const SceneFrame frame = beginScene(root, {.game = Game::Icecream, .background = art::ui::rooms::parlour});
    auto& carousel = frame.camera.add<Carousel>();

    Node& swipeArea = frame.play.addChild({.name = "SwipeArea", .anchor = anchor::fill, .touchable = true});
    swipeArea.add<SwipeArea>(carousel);
    carousel.ContentHolder = swipeArea.addChild({.name = "ContentHolder", .at = {0, 10}});
    for (const Recipe& recipe : menu) addPanel(carousel, recipe);

    const auto arrow = [&](const char* name, const Art& face, float x, void (Carousel::*handler)()) -> Button& {
        return button(frame.menus,
                      {.name = name, .art = face, .at = {x, -566}, .scale = 1.35f, .onClick = call(carousel, handler)});
    };
    carousel.Prev = arrow("Prev", art::ui::buttons::left, -170, &Carousel::btnPrevious);
    carousel.Next = arrow("Next", art::ui::buttons::right, 170, &Carousel::btnNext);
    homeButton(frame, call(carousel, &Carousel::ButtonHomeClicked));
}

} // namespace kitchen::Icecream
