#include "moves/frmCombos.h"

namespace {
struct ComboRecord {
    const char* standby;
    const char* targets;
};

// In the order Combo compares them; the names are shown as they stand here, spelling included.
const ComboRecord ComboTable[] = {
    {"Belly Drum", "Rest"},
    {"Clam Mind",
     "Confusion, Dream Eater, Future Sight, Light Screen, Luster Purge, Meditate, Mist Ball, Psybeam, Psychic, Psycho Boost, Psywave, Reflect"},
    {"Charge",
     "Shockwave, Spark, Thunder, Thunderbolt, Thunderpunch, Thundershock, Thunder Wave, Volt Tackle, Zap Cannon"},
    {"Charm", "Flatter, Growl, Rest, Sweet Kiss, Tail Whip"},
    {"Confusion", "Destiny Bond, Future Sight, Kinesis, Psychic, Teleport"},
    {"Curse", "Destiny Bond, Grudge, Mean Look, Spite"},
    {"Defense Curl", "Rollout, Tackle"},
    {"Dive", "Surf"},
    {"Double Team", "Agility, Quick Attack, Teleport"},
    {"Dragon Dance", "Dragonbreath, Dragon Claw, Dragon Rage"},
    {"Dragon Rage", "Dragonbreath, Dragon Claw, Dragon Dance"},
    {"Dragonbreath", "Dragon Dance, Dragon Claw, Dragon Rage"},
    {"Earthquake", "Eruption, Fissure"},
    {"Endure", "Destiny Bond, Endeavour, Eruption, Flail, Pain Split, Reversal"},
    {"Fake Out", "Arm Thrust, Faint Attack, Knock Off, Seismic Toss, Vital Throw"},
    {"Fire Punch", "Ice Punch, Thunderpunch"},
    {"Focus Energy",
     "Arm Thrust, Bone Rush, Brick Break, Cross Chop, Double-Edge, Dynamic Punch, Focus Punch, Headbutt, Karate Chop, Mega Kick, Mega Punch, Sky Uppercut, Take Down, Triple Kick"},
    {"Growth",
     "Absorb, Bullet Seed, Frenzy Plant, Giga Drain, Magical Leaf, Mega Drain, Petal Dance, Razor Leaf, Solarbeam, Vine Whip"},
    {"Hail", "Blizzard, Powder Snow, Weather Ball"},
    {"Harden", "Double-Edge, Protect, Rollout, Tackle, Take Down"},
    {"Horn Attack", "Fury Attack, Horn Drill"},
    {"Hypnosis", "Dream Eater, Nightmare"},
    {"Ice Punch", "Fire Punch, Thunderpunch"},
    {"Kinesis", "Confusion, Future Sight, Psychic, Teleport"},
    {"Lock-On", "Octazooka, Superpower, Thunder, Tri-Attack, Zap Cannon"},
    {"Mean Look", "Destiny Bond, Perish Song"},
    {"Metal Sound", "Metal Claw"},
    {"Mind Reader", "Dynamicpunch, Hi Jump Kick, Jump Kick, Mega Kick, Mega Punch, Submission, Superpower"},
    {"Mud Sport", "Mud-Slap, Water Gun, Water Sport"},
    {"Mud-Slap", "Mud Sport, Sand-Attack"},
    {"Peck", "Drill Peck, Fury Attack"},
    {"Pound", "Doubleslap, Faint Attack, Slam"},
    {"Powder Snow", "Blizzard"},
    {"Psychic", "Confusion, Future Sight, Kinesis, Teleport"},
    {"Rage", "Leer, Scary Face, Thrash"},
    {"Rain Dance",
     "Bubble, Bubblebeam, Clamp, Crabhammer, Dive, Hydro Cannon, Hydro Pump, Muddy Water, Octazooka, Surf, Thunder, Water Gun, Water Pulse, Water Spout, Water Sport, Waterfall, Weather Ball, Whirlpool, Withdraw"},
    {"Rest", "Sleep Talk, Snore"},
    {"Rock Throw", "Rock Slide, Rock Tomb"},
    {"Sand-Attack", "Mud-Slap"},
    {"Sandstorm", "Mud-Slap, Sand-Attack, Sand Tomb, Weather Ball"},
    {"Scary Face", "Bite, Crunch, Leer, Super Fang"},
    {"Scratch", "Fury Swipes, Slash"},
    {"Sing", "Perish Song, Refresh"},
    {"Sludge", "Sludge Bomb"},
    {"Sludge Bomb", "Sludge"},
    {"Smog", "Smokescreen"},
    {"Stockpile", "Spit Up, Swallow"},
    {"Sunny Day",
     "Blaze Kick, Ember, Eruption, Fire Blast, Fire Punch, Fire Spin, Flamethrower, Heat Wave, Moonlight, Morning Sun, Overheat, Solarbeam, Synthesis, Weather Ball, Will-O-Wisp"},
    {"Surf", "Dive"},
    {"Sweet Scent", "Poisonpowder, Sleep Powder, Stun Spore"},
    {"Sword Dance", "Crab Hammer, Crush Claw, Cut, Flase Swipe, Fury Cutter, Slash"},
    {"Taunt", "Counter, Detect, Mirror Coat"},
    {"Thunderpunch", "Fire Punch, Ice Punch"},
    {"ViceGrip", "Bind, Guillotine"},
    {"Water Sport", "Mud Sport, Refresh, Water Gun"},
    {"Yawn", "Rest, Slack Off"},
    {"Bone Club", "Bone Rush, Bonemerang"},
    {"Bone Rush", "Bone Club, Bonemerang"},
    {"Bonemerang", "Bone Rush, Bone Club"},
    {"Leer", "Bite, Faint Attack, Glare, Horn Attack, Scary Face, Scratch, Stomp, Tackle"},
    {"Softboiled", "Egg Bomb"},
    {"String Shot", "Spider Web"},
};
}  // namespace

frmCombos::frmCombos() : WindowWith({"frmCombos", "Move Combos", 6210, 5430, shell::Frame::Sizable}) {}

void frmCombos::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cboStandby.OnClick([this] { cboStandby_Click(); });
    c->cmdExit.OnClick([this] { Hide(); });
    SetTabOrder({c->cboStandby, c->cmdExit});
}

void frmCombos::Load() {
    for (const ComboRecord& combo : ComboTable) c->cboStandby.AddItem(QString::fromUtf8(combo.standby));
}

void frmCombos::cboStandby_Click() {
    c->lblStandby.SetText(c->cboStandby.Text());
    Combo();
}

// A name the table lacks leaves TargetText as it was.
void frmCombos::Combo() {
    const QString standby = c->lblStandby.Text();
    for (const ComboRecord& combo : ComboTable) {
        if (standby == QString::fromUtf8(combo.standby)) {
            TargetText = QString::fromUtf8(combo.targets);
            break;
        }
    }
    Display();
}

void frmCombos::Display() { c->lblTarget.SetText(TargetText); }
