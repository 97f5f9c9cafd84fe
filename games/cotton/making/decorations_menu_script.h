#pragma once

#include "common/stickers/decoration_transform.h"

namespace kitchen::Whirlby {

/// The two bottom menus: the first decorates the cotton, the second the bag and the scene. Each is a row of groups,
/// and a group opens a strip of its items above the row.
class DecorationsMenuScript final : public GameComponent {
public:
    enum GroupNumber { Pearls = 11, FruitsCakes, HeartsFlowers, CottonBags, Bows, Toys, Backgrounds };

    struct Group {
        Ref<Node> button;
        /// What an item puts in the scene, and what its button shows.
        std::span<const Art> sprites, thumbnails = sprites;
    };

    std::map<int, Group> groups;
    Ref<Animator> animDecorations;
    /// The bag and the bow start clear, with no sprite.
    Ref<Image> Background, CottonBag, Bow;
    Ref<Node> StickDecorationsHolder, ToysHolder;
    Ref<DecorationTransform> decorationTransform;
    /// The strip, its item buttons, and the pool of those that it does not need at present.
    Ref<ScrollView> scrollRect;
    Ref<Node> DecorationsButtonsHolder, HiddenButtonsHolder;

    /// The open group, or 0.
    int selectedGroup = 0;

    void ShowBotttomMenu() { animDecorations->play("ShowDecorationsBottom"); }
    /// To menu 1 or 2. What the other menu has placed stays, but can no longer be picked.
    void ChangeBottomMenu(int _MenuNo);
    void ButtonDecorationsGroupClicked(int group);
    /// Fills the strip with the open group's items; its animations call this while it is out of sight.
    void CreateDecorations();
    /// The item's index in the open group, from 0.
    void ButtonSelectDecoration(int decorationInex);
    /// The strip's arrows: "MoveLeft" or "MoveRight".
    void ButtonPointerDown(std::string_view direction);
    void ButtonPointerUp() { scrollMenu.clear(); }
    void RemoveFromDecorationsList(Decoration& decoration);

private:
    void onFrame() override;

    void selectGroup(int group);
    /// Drops a new decoration within `radius` of the holder's origin, and selects it.
    Decoration& place(const Art& picture, Node& holder, float radius);
    Sequence ChangeSpite(Ref<Image> _img, Art _sprite);

    int MenuNo = 1;
    /// The strip is open.
    bool bTopMenuVisible = false;
    /// What was placed from menu 1 and from menu 2.
    std::vector<Ref<Decoration>> decorationsGroup1, decorationsGroup2;
    /// The arrow that is held, and how much of the strip it scrolls in a second.
    std::string scrollMenu;
    float speedSubMenu = 1;
};

} // namespace kitchen::Whirlby
