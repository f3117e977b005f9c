#include "breeding/frmBreedingRules.h"

#include <QRegularExpression>

namespace {
QString Spaces(int count) { return QString(count, QLatin1Char(' ')); }

const QString BasicsText =
    QStringLiteral("The Basics of Breeding") + Spaces(109) +
    QStringLiteral(
        "When you leave two Pokémon at the Day Care, if certain conditions are met, there is a "
        "possibility that they will create an egg. The egg holds the lowest stage of the female parent, "
        "and the baby hatches at level 5. For example, leaving a male Corsola with a female Swampert may "
        "give an egg that hatches into a level 5 Mudkip.") +
    Spaces(62) +
    QStringLiteral(
        "For an egg to appear, the pair must be one male and one female, and the two must get along with "
        "each other.") +
    Spaces(110) +
    QStringLiteral(
        "A son cannot be mated with his mother, nor a father with his daughter. If you do, the Day Care "
        "Man will tell you that the two would rather not be together, and no egg will appear.") +
    Spaces(7) +
    QStringLiteral(
        "If you leave two males, two females or two Pokémon from different groups, the Day Care Man will "
        "remark that the two show no interest in each other.") +
    Spaces(73) +
    QStringLiteral(
        "Legendary Pokémon such as the one-of-a-kind Groudon, Kyogre and Regice cannot breed at all, nor "
        "can some genderless ones; other genderless ones need Ditto.");

const QString CompatibilityText =
    QStringLiteral("Pokémon Compatibility") + Spaces(115) +
    QStringLiteral(
        "A Pokémon can mate successfully with any other Pokémon in that group, and if it is in two "
        "group, it can mate with all Pokémon in those two groups.") +
    Spaces(55) + QStringLiteral("Rule 1 - Pokémon in Group X cannot produce eggs at all.") + Spaces(52) +
    QStringLiteral("Rule 2 - Pokémon in Groups 1 to 13 only breed with Pokémon of their own group or groups.") +
    Spaces(17) + QStringLiteral("Rule 3 - Pokémon in Group 14 can only breed with Ditto, never with one another.") +
    Spaces(38) + QStringLiteral("Rule 4 - Group 15 holds Ditto, and two Ditto cannot breed to make a Ditto egg.");

const QString MovesAndStatsText =
    QStringLiteral("Inheriting Moves and Stats") + Spaces(95) + QStringLiteral("Inheriting Stats") + Spaces(127) +
    QStringLiteral(
        "If a baby Pokémon is female then it will inherit any positive stat increases from the father "
        "Pokémon. A male baby inherits them from the mother instead. Since there is no way to know the "
        "gender of the baby before it hatches, it is best to keep both parents in good condition.") +
    Spaces(135) + QStringLiteral("Inheriting Moves") + Spaces(118) +
    QStringLiteral(
        "A baby Pokémon can know three kinds of moves when it is born. The first kind is its learned "
        "moves: the moves it would know if it were caught in the wild at level 5.") +
    Spaces(4) +
    QStringLiteral(
        "The second kind is inherited moves: moves the baby would learn in the normal way but not at "
        "level 5. Each passes on only if both parents know it; TMs come from the father.") +
    Spaces(43) +
    QStringLiteral(
        "The third kind is egg moves. These come from the father as well, but the baby could never learn "
        "them in the normal way; it is born already knowing them. Here is how the moves are chosen.") +
    Spaces(96) +
    QStringLiteral(
        "The baby hatches knowing the moves it would have at level 5, and any move slots left over can "
        "be filled with moves of the other two kinds.") +
    Spaces(52) +
    QStringLiteral(
        "If both parents know a move that the baby could learn later on, the baby is born with it. The "
        "same goes for a TM that the father knows and that the baby is able to learn.") +
    Spaces(89) + QStringLiteral("Egg moves cannot be learned any other way; only breeding can pass them on.");

const QString EggMovesText =
    QStringLiteral(
        "To breed for egg moves, find a compatible male Pokémon who knows the desired move and breed it "
        "with a female of the Pokémon you want to learn the move.") +
    Spaces(27) +
    QStringLiteral(
        "If the Pokémon that knows the egg move cannot breed with the Pokémon you want to teach, you "
        "will need a third Pokémon, compatible with both of them, to act as a go-between. Compare the "
        "egg move in Corvanta with the group lists in the breeding window to find a Pokémon that is "
        "compatible with both. Breed the pair together, then take a male baby that knows the move and "
        "breed it with your target female. Keep going like this, one generation after another, until a "
        "male Pokémon with the move results.");

const shell::LabelStyle TextStyle{.border = true, .font = {8.25}};
const shell::LabelStyle HiddenTextStyle{.border = true, .font = {8.25}, .visible = false};
}  // namespace

BreedingRulesControls::BreedingRulesControls(QWidget* form)
    : f(form),
      lblBasicBreeding{shell::Label{f,
                                    shell::ArrayName("lblBasicBreeding", 0).constData(),
                                    frmBreedingRules::Paragraphs(BasicsText),
                                    {120, 3120, 9255, 2655},
                                    TextStyle},
                       shell::Label{f,
                                    shell::ArrayName("lblBasicBreeding", 1).constData(),
                                    frmBreedingRules::Paragraphs(CompatibilityText),
                                    {120, 1200, 9255, 1455},
                                    TextStyle},
                       shell::Label{f,
                                    shell::ArrayName("lblBasicBreeding", 2).constData(),
                                    frmBreedingRules::Paragraphs(MovesAndStatsText),
                                    {120, 1200, 9255, 3855},
                                    HiddenTextStyle},
                       shell::Label{f,
                                    shell::ArrayName("lblBasicBreeding", 3).constData(),
                                    frmBreedingRules::Paragraphs(EggMovesText),
                                    {120, 1200, 9255, 1695},
                                    HiddenTextStyle}} {}

frmBreedingRules::frmBreedingRules()
    : WindowWith({"frmBreedingRules", "Breeding Rules", 9510, 6615, shell::Frame::Sizable}) {}

const QString& frmBreedingRules::Text(int Index) {
    static const QString* const texts[] = {&BasicsText, &CompatibilityText, &MovesAndStatsText, &EggMovesText};
    return *texts[Index];
}

QString frmBreedingRules::Paragraphs(const QString& text) {
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    return QString(text).replace(run, QStringLiteral("\n"));
}

void frmBreedingRules::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->optBasics.OnClick([this] { ShowTexts(true, false, false); });
    c->optMoves.OnClick([this] { ShowTexts(false, true, false); });
    c->optEggMoves.OnClick([this] { ShowTexts(false, false, true); });
    c->cmdExit.OnClick([this] { Hide(); });
    SetTabOrder({c->optBasics, c->optMoves, c->optEggMoves, c->cmdExit});
}

void frmBreedingRules::ShowTexts(bool basics, bool moves, bool eggMoves) {
    c->lblBasicBreeding[0].SetVisible(basics);
    c->lblBasicBreeding[1].SetVisible(basics);
    c->lblBasicBreeding[2].SetVisible(moves);
    c->lblBasicBreeding[3].SetVisible(eggMoves);
}
