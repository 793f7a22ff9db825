/*
 * Exercises the shared helpers for weighted draws, creation by class name, scene objects,
 * durations, versions and text conversion. The tests do not depend on one another: what a test
 * needs, such as registered classes, nodes or unit names, it sets up itself before calling the
 * helper. Bad input is answered in different ways, by a special number, an empty or false result,
 * or an exception, and the tests pin down which one a caller has to handle.
 */
#include "core/foundation/Utils.h"

#include "core/foundation/RandUtils.h"
#include "core/foundation/SceneUtils.h"
#include "core/foundation/StringUtils.h"
#include "core/foundation/VersionUtils.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using testing::ElementsAre;
using UtilsTest = EngineTest;

TEST_F(UtilsTest, PicksInProportionToTheWeights)
{
    // Weights that are all zero are a legal question with the answer -1; a list with no weights at
    // all is a caller's error and throws.
    EXPECT_EQ(Utils::RandByWeights(std::vector{0, 0, 0}), -1);
    EXPECT_THROW(Utils::RandByWeights({}), std::invalid_argument);
    int whole[3] = {}, fractional[3] = {};
    for (int draw = 0; draw < 4000; ++draw) {
        ++whole[Utils::RandByWeights(std::vector{1, 0, 3})];
        ++fractional[RandUtils::GetValueByWeight(std::vector{0, 1, 2}, std::vector{0.25f, 0.f, 0.75f})];
    }
    // One part in four of 4000 draws is 1000. The standard deviation is about 27, so a margin of
    // 120 leaves chance little room to fail the test, while a weight of zero must not be drawn
    // even once.
    for (const int* counts : {whole, fractional}) {
        EXPECT_NEAR(counts[0], 1000, 120);
        EXPECT_EQ(counts[1], 0);
    }
}

TEST_F(UtilsTest, CreatesByClassNameInAnyLetterCase)
{
    struct Buff {
        virtual ~Buff() = default;
    };
    struct Sound : Buff {};
    // A constructor that throws must reach the caller as an empty pointer, the same answer as for
    // a name that was not registered.
    struct Broken : Buff {
        Broken() { throw std::runtime_error("broken"); }
    };
    Global<ClassRegistry<Buff>>().Add<Sound>(Utils::buffNameSpace, "Sound");
    Global<ClassRegistry<Buff>>().Add<Broken>(Utils::buffNameSpace, "Broken");
    EXPECT_TRUE(dynamic_cast<Sound*>(Utils::CreateBuffInstance<Buff>("sOUND").get()));
    EXPECT_FALSE(Utils::CreateBuffInstance<Buff>("Broken"));
    EXPECT_FALSE(Utils::CreateBuffInstance<Buff>("Missing"));
}

TEST_F(UtilsTest, MovesAndClonesSceneObjects)
{
    struct Mark : Copyable<Mark> {};
    GameObject& parent = Instantiate(Node("Parent"));
    GameObject& child = Instantiate(Node("Child"), &parent);
    child.AddComponent<Mark>();
    // The child's world x and z of 11 and 33 under a parent at (10, 20, 30) make 1 and 3 locally;
    // the last call then adds 2 to y and 1 to z, which gives (1, 2, 4).
    Utils::SetPostion(parent, 10, 20, 30);
    Utils::SetPostionXZ(child, 11, 33);
    Utils::AddLocalPostionY(child, 2, 1);
    EXPECT_EQ(child.LocalPosition(), Vec3(1, 2, 4));
    // With true the copy keeps the world position although it has no parent; with false it keeps
    // the local numbers, which then count from the origin.
    EXPECT_EQ(Utils::Instantiate<Mark>(child, nullptr, true)->GetObject().Position(), Vec3(11, 22, 34));
    EXPECT_EQ(Utils::Instantiate<Mark>(child, nullptr, false)->GetObject().Position(), Vec3(1, 2, 4));
    Utils::DestroyChildren(parent);
    RunFrames();
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(UtilsTest, ACrateMovedToAnotherLayerIsFoundThereAlone)
{
    // Only the crate is on layer 3. The collider sits on its child, which starts on layer 0, so
    // the test fails if the layer is changed on the root alone.
    GameObject& crate = Instantiate(Node("Crate").Layer(3));
    Instantiate(Node("Box").With<BoxCollider>(Vec3(2)), &crate);
    const Ray ray({-5, 0, 0}, axis::right);
    const auto hits = [&](int layer) { return Physics::Raycast(ray, {.layers = MaskOf(layer)}).has_value(); };
    ASSERT_TRUE(hits(0));
    Utils::SetLayerRecursively(crate, 7);
    EXPECT_TRUE(hits(7));
    EXPECT_FALSE(hits(0));
    // The layer changes while the collider is off, so enabling it again must use layer 5 and not
    // the layer it had when it was switched off.
    crate.Child(0).Get<BoxCollider>().SetEnabled(false);
    EXPECT_FALSE(hits(7));
    Utils::SetLayerRecursively(crate, 5);
    crate.Child(0).Get<BoxCollider>().SetEnabled(true);
    EXPECT_TRUE(hits(5));
    EXPECT_FALSE(hits(7));
}

TEST_F(UtilsTest, WritesDurationsInTheirLargestUnits)
{
    Localization::Import("BEGIN\ngeneral_days,,d\ngeneral_hours,,h\ngeneral_mins,,m\ngeneral_seconds,,s\nEND");
    // At most three units are written: 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds,
    // and the 4 are dropped. Zeros below the largest unit stay.
    const std::pair<int, const char*> cases[] = {{93'784, "1d2h3m"}, {3600, "1h0m0s"}, {3599, "59m59s"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(Utils::GetTimeFormatByTimeSpan(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(UtilsTest, ComparesVersions)
{
    EXPECT_FALSE(VersionUtils::MinVersion("1.2.0", "1.2"));
    // Parts compare as numbers, so 10 is above 9 although it sorts before it as text.
    EXPECT_TRUE(VersionUtils::MaxVersion("1.10", "1.9.5"));
    EXPECT_TRUE(VersionUtils::EqualsVersion(AppVersion()));
    // A malformed version is neither below nor above the running one, so a condition built on
    // either test stays false. A lone number, a fifth part and a part too large for an int count
    // as malformed too.
    for (const char* text : {"", "1", "1.x", "1.-2", "1..2", "1.2.3.4.5", "1.99999999999"})
        EXPECT_FALSE(VersionUtils::MinVersion(text) || VersionUtils::MaxVersion(text)) << text;
}

TEST_F(UtilsTest, ParsesTexts)
{
    using namespace StringUtils;
    EXPECT_THAT(Utils::StringtoIntArray("1, +2;-3", ",;"), ElementsAre(1, 2, -3));
    EXPECT_THROW(Utils::StringtoIntArray("1,,3", ","), std::invalid_argument);
    // Empty pieces are kept, also the one after the last separator, so positions in the result
    // match positions in the text.
    EXPECT_THAT(StringSplit("a::::b::", "::"), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(StringToInt(""), -1);
    EXPECT_EQ(StringToInt("many"), 0);
    EXPECT_EQ(StringToUInt(""), INVALID_UINT);
    // This is 2 to the power of 32, one more than 32 unsigned bits hold. The failure is logged as
    // well as thrown, hence the expected error below.
    EXPECT_THROW(StringToUInt("4294967296"), std::overflow_error);
    ExpectError("StringToUInt error from 4294967296");
    EXPECT_TRUE(StringToBool(" tRue "));
    EXPECT_THROW(StringToBool("1"), std::invalid_argument);
    EXPECT_EQ(StringToVector3("1,2.5,-3"), Vec3(1, 2.5, -3));
    EXPECT_EQ(Base64StringToInt(IntToBase64String(-42)), -42);
    EXPECT_EQ(Base64StringToInt("?"), 0);
}

TEST_F(UtilsTest, BuildsTexts)
{
    using namespace StringUtils;
    // %10 has to be read as the tenth argument, not as %1 followed by a 0. The argument given as
    // {} leaves its placeholder standing.
    EXPECT_EQ(FormatString("%10 %1 %2", {"a", {}, "", "", "", "", "", "", "", "j"}), "j a %2");
    EXPECT_EQ(GetColor(GetBracketsText(3, 5), YELLOW), "[FFFF00](3/5)[-]");
    EXPECT_EQ(TransformString("a&nb&rc"), "a\nb c");
}

} // namespace
} // namespace qb
