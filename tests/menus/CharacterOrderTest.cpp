// The fixed order of the characters: each command-line name gives its match type, its template
// address, the menu kind above it and the icon of the same number; the random pick's owned
// identifiers bring their types; the selection arrows step over the kind with no fighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/ContentAddresses.h"
#include "core/CharIconKind.h"
#include "core/CharacterKind.h"
#include "core/KindAddresses.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "support/MatchFixture.h"
#include "support/MenuFixture.h"

namespace {

namespace CA = content::ContentAddresses;

// One character seen from its four sides. The type indexes CA::kFighters, while the kind and the
// icon both have the number type + 1.
struct Row {
    const char* name;
    int type;
    core::CharacterKind kind;
    core::CharIconKind icon;
};

// The rows skip type 9, so a row's position is not its type: robot stands at index 9 but has type
// 10. Code that needs the type has to read the field.
constexpr Row kOrder[] = {
    {"kaiju", 0, core::CharacterKind::dinoBot, core::CharIconKind::stickvorgax},
    {"ape", 1, core::CharacterKind::brakkastick, core::CharIconKind::gorilla},
    {"snake", 2, core::CharacterKind::snake, core::CharIconKind::snake},
    {"tank", 3, core::CharacterKind::tank, core::CharIconKind::tank},
    {"starfish", 4, core::CharacterKind::mechaStar, core::CharIconKind::star},
    {"shark", 5, core::CharacterKind::shark, core::CharIconKind::shark},
    {"squid", 6, core::CharacterKind::squid, core::CharIconKind::squid},
    {"humanoid", 7, core::CharacterKind::humanoid, core::CharIconKind::humanoid},
    {"elephant", 8, core::CharacterKind::elephant, core::CharIconKind::elephant},
    {"robot", 10, core::CharacterKind::robot, core::CharIconKind::robot},
};

class CharacterOrder : public MatchTest {
protected:
    // Fills the address table straight from CA::kFighters before the frame runs, so that an index
    // into robotAdress is also a type number.
    core::GameManager& orderedManager() {
        core::GameManager& gm = makeManager();
        gm.robotAdress.assign(std::begin(CA::kFighters), std::end(CA::kFighters));
        engine->runFrames(1, kFrame);
        return gm;
    }
    // Gathers the distinct results of 60 random picks. A test comparing the whole set needs enough
    // draws to meet each possible type: with four equally likely types, the chance of missing a
    // given one is 0.75 to the power 60, about 3 in 100 million.
    std::set<int> drawn(core::GameManager& gm) {
        std::set<int> out;
        for (int i = 0; i < 60; ++i) out.insert(gm.selectRandomRobot());
        return out;
    }
};

TEST_F(CharacterOrder, EveryNameGivesItsTypeAddressMenuKindAndIcon) {
    core::GameManager& gm = orderedManager();
    const auto previews = core::KindAddresses::characterTemplates();
    const auto icons = core::KindAddresses::charIcons();
    for (const Row& r : kOrder) {
        SCOPED_TRACE(r.name);
        // Templates add up over the loop, so the later names have to find their own fighter among
        // several registered ones.
        registerFighter(CA::kFighters[r.type]);
        // No type has the number -2, and it differs from the -1 of an empty draw, so a call that
        // leaves the output untouched fails the check below.
        int chosen = -2;
        EXPECT_EQ(gm.chooseTemplate(0, -1, r.name, chosen), std::string("fighters/") + r.name);
        EXPECT_EQ(chosen, r.type);
        // The slot's typeMecha is the type + 1, the menu kind and the icon number alike.
        const int kind = r.type + 1;
        // For example, tank has type 3 and so kind 4 and icon 4; robot has type 10 and so 11 for
        // both.
        EXPECT_EQ(kind, static_cast<int>(r.kind));
        EXPECT_EQ(kind, static_cast<int>(r.icon));
        EXPECT_EQ(previews.at(static_cast<size_t>(kind)), "characters/" + std::string(core::CharacterKindNames[static_cast<size_t>(kind)]));
        EXPECT_EQ(icons.at(static_cast<size_t>(kind)),
                  "icons/characters/" + std::string(core::CharIconKindNames[static_cast<size_t>(kind)]));
        EXPECT_TRUE(core::isSelectableKind(kind));
    }
    // The loop builds its expected addresses from CharacterKindNames and would follow a changed
    // name there. This literal pins one address independently.
    EXPECT_EQ(previews.at(static_cast<size_t>(core::CharacterKind::squid)), "characters/squid");

    // Type 9 holds a place with no fighter: no template, so a slot asking for it gets another.
    EXPECT_STREQ(CA::kFighters[CA::kNoneType], "fighters/none");
    EXPECT_EQ(core::CharacterKindNames[static_cast<size_t>(core::CharacterKind::none)], "none");
    EXPECT_FALSE(core::isSelectableKind(static_cast<int>(core::CharacterKind::none)));
    int chosen = -2;
    // The loop above has registered all ten real fighters, so there are others to choose from when
    // the empty type is asked for.
    gm.chooseTemplate(0, CA::kNoneType, "", chosen);
    EXPECT_NE(chosen, CA::kNoneType);
}

TEST_F(CharacterOrder, OwnedIdentifiersBringTheirTypesOnceTheirTemplateExists) {
    core::GameManager& gm = orderedManager();
    struct Case {
        const char* id;
        int type;
    };
    for (const Case c : {Case{"char_tank", 3}, Case{"char_star", 4}, Case{"char_shark", 5}, Case{"char_squid", 6},
                         Case{"char_elephant", 8}, Case{"char_robot", 10}}) {
        SCOPED_TRACE(c.id);
        // Assigning replaces the whole list. The tank's template is still registered when the
        // star's turn comes, yet the draw must be -1 again because the tank is no longer owned.
        save().debugOwnedCharacterIds = {c.id};
        // This draw has to come before registerFighter, as it shows that owning an identifier is
        // not enough without a template.
        EXPECT_EQ(drawn(gm), (std::set<int>{-1})) << "no template yet: nothing to draw";
        registerFighter(CA::kFighters[c.type]);
        EXPECT_EQ(drawn(gm), (std::set<int>{c.type}));
    }
}

TEST_F(CharacterOrder, TheHumanoidJoinsTheRandomPickAt130Xp) {
    core::GameManager& gm = orderedManager();
    // Every other type has a template; type 9 never gets one.
    for (int t = 0; t < CA::kFighterTypeCount; ++t)
        if (t != CA::kNoneType) registerFighter(CA::kFighters[t]);
    // This single identifier brings types 0, 1 and 2, which is why both expected sets below
    // contain them.
    save().debugOwnedCharacterIds = {"char_mechas"};
    // With every template present and the owned list fixed, experience is the only thing that
    // changes between the two draws. The limit is inclusive: 129 leaves the humanoid out and
    // exactly 130 lets it in.
    save().debugXp = 129.f;
    EXPECT_EQ(drawn(gm), (std::set<int>{0, 1, 2}));
    save().debugXp = 130.f;
    EXPECT_EQ(drawn(gm), (std::set<int>{0, 1, 2, CA::kHumanoidType}));
}

class CharacterArrows : public MenuTest {
protected:
    core::SaveManager& save() { return *core::SaveManager::Instance; }
};

TEST_F(CharacterArrows, TheArrowsStepOverTheKindWithNoFighterBothWays) {
    save().debugXp = 1000.f;  // every fighter unlocked
    const int none = static_cast<int>(core::CharacterKind::none);
    // The elephant is kind 9 and the robot kind 11, with the empty kind 10 between them. One step
    // right from 9 must give 11, and one step left from 11 must give 9.
    slot(0).typeMecha = none - 1;
    menu().stepCharacter(0, 1);
    EXPECT_EQ(slot(0).typeMecha, none + 1);
    menu().stepCharacter(0, -1);
    EXPECT_EQ(slot(0).typeMecha, none - 1);
    // The list wraps round at both ends.
    slot(0).typeMecha = core::CharacterKindCount - 1;
    // This also relies on the high experience set above, since a locked last kind would be passed
    // over on the way back from 0.
    menu().stepCharacter(0, 1);
    EXPECT_EQ(slot(0).typeMecha, 0);
    menu().stepCharacter(0, -1);
    EXPECT_EQ(slot(0).typeMecha, core::CharacterKindCount - 1);
}

// The arrows pass over the fighters the chooser shows locked, and stop at one as soon as the
// experience unlocks it or the save owns it.
TEST_F(CharacterArrows, TheArrowsPassOverLockedFighters) {
    using core::CharacterKind;
    constexpr int kSnake = static_cast<int>(CharacterKind::snake), kTank = static_cast<int>(CharacterKind::tank),
                  kStar = static_cast<int>(CharacterKind::mechaStar), kShark = static_cast<int>(CharacterKind::shark),
                  kMechas = static_cast<int>(CharacterKind::mechas);
    // The experience and the owned identifiers together decide which kinds are open; a single step
    // from one kind must then land on the expected one.
    struct Case {
        const char* what;
        float xp;
        std::vector<std::string> owned;
        int from, step, to;
    };
    // At 44 XP the starfish, which opens at 45, and the fighters after it are all locked, so a
    // step right from the tank runs off the end of the list and wraps to 0. In the last case
    // ownership alone opens the shark, as 45 XP is too little for it.
    const Case cases[] = {
        {"new game, past the snake to the random choice", 0.f, {"char_mechas"}, kSnake, 1, kMechas},
        {"new game, back from the first", 0.f, {"char_mechas"}, kMechas, -1, kSnake},
        {"tank at its experience", 20.f, {"char_mechas"}, kSnake, 1, kTank},
        {"starfish just short", 44.f, {"char_mechas"}, kTank, 1, 0},
        {"starfish at 45", 45.f, {"char_mechas"}, kTank, 1, kStar},
        {"shark owned below its experience", 45.f, {"char_mechas", "char_shark"}, kStar, 1, kShark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save().debugXp = c.xp;
        // Both save values are replaced for each case, so nothing unlocked by an earlier case
        // carries over.
        save().debugOwnedCharacterIds = c.owned;
        slot(0).typeMecha = c.from;
        menu().stepCharacter(0, c.step);
        EXPECT_EQ(slot(0).typeMecha, c.to);
    }
}

}  // namespace
