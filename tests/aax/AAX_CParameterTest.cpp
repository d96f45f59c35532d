/*
 * Tests the float parameter built from a linear taper and a three-decimal number display. It
 * covers how normalized, real, step and text values convert, how out-of-range input is
 * constrained, and how the parameter talks to an automation delegate. With a delegate, setters
 * send touch, request and release, and only UpdateNormalizedValue stores and posts a value.
 * Without one, values are stored at once. RecordingAutomationDelegate turns each host call into
 * one line of text. The last test reads the assertion reports collected by a started module.
 */
#include "AAX_CParameter.h"
#include "AAX_CBinaryTaperDelegate.h"
#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AaxTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Taper = AAX_CLinearTaperDelegate<float, 0>;
using Display = AAX_CNumberDisplayDelegate<float, 3, 0>;
using Parameter = AAX_CParameter<float>;

// Records what the parameter asks of the host, one text per call.
class RecordingAutomationDelegate final : public AAX_IAutomationDelegate
{
public:
    AAX_Result RegisterParameter(AAX_CParamID id) override { return record("register", id); }
    AAX_Result UnregisterParameter(AAX_CParamID id) override { return record("unregister", id); }
    AAX_Result PostSetValueRequest(AAX_CParamID id, double value) const override
    {
        return record("request", id, value);
    }
    AAX_Result PostCurrentValue(AAX_CParamID id, double value) const override
    {
        return record("post", id, value);
    }
    AAX_Result PostTouchRequest(AAX_CParamID id) override { return record("touch", id); }
    AAX_Result PostReleaseRequest(AAX_CParamID id) override { return record("release", id); }
    // Answers success without writing the state, and is the one call that is not recorded.
    AAX_Result GetTouchState(AAX_CParamID, AAX_CBoolean*) override { return AAX_SUCCESS; }

    // Hands over what was recorded so far.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        // Swapping empties calls, so each take returns only what happened since the previous one.
        taken.swap(calls);
        return taken;
    }

    // Mutable because the const overrides PostSetValueRequest and PostCurrentValue must record as
    // well.
    mutable std::vector<std::string> calls;

private:
    AAX_Result record(const char* what, AAX_CParamID id) const
    {
        calls.push_back(std::string(what) + " " + id);
        return AAX_SUCCESS;
    }
    AAX_Result record(const char* what, AAX_CParamID id, double value) const
    {
        std::ostringstream text;
        // The double goes out in default stream format, so 0.75 reads "0.75" and 0.5 reads "0.5".
        text << what << ' ' << id << ' ' << value;
        calls.push_back(text.str());
        return AAX_SUCCESS;
    }
};

// Builds an automatable "sustain" parameter on a linear taper from minimum to maximum, with the
// three-decimal display and, by default, the identifier "TSB_000200".
std::unique_ptr<Parameter> makeParameter(float defaultValue = 0.5f, float minimum = 0.0f,
                                         float maximum = 1.0f, const char* id = "TSB_000200")
{
    return std::make_unique<Parameter>(id, AAX_CString("sustain"), defaultValue, Taper(minimum, maximum),
                                       Display(), true);
}

float valueOf(const AAX_IParameter& parameter)
{
    // Starts as NaN, so a failed read shows up as a mismatch instead of a plausible number.
    float value = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(parameter.GetValueAsFloat(&value));
    return value;
}

std::string textOf(const AAX_IParameter& parameter)
{
    AAX_CString text;
    EXPECT_TRUE(parameter.GetValueString(&text));
    return text.Get();
}
} // namespace

TEST(AAX_CParameter, StartsAtItsDefaultWithContinuousDefaults)
{
    // The last argument false makes this parameter not automatable.
    const Parameter parameter("TSB_000010", AAX_CString("inputVol"), 0.5f, Taper(), Display(), false);
    EXPECT_STREQ(parameter.Identifier(), "TSB_000010");
    EXPECT_STREQ(parameter.Name().Get(), "inputVol");
    EXPECT_FALSE(parameter.Automatable());
    EXPECT_EQ(parameter.GetNumberOfSteps(), 128u);
    EXPECT_EQ(parameter.GetType(), AAX_eParameterType_Continuous);
    EXPECT_EQ(parameter.GetOrientation(), AAX_eParameterOrientation_Default);
    EXPECT_EQ(valueOf(parameter), 0.5f);
    EXPECT_DOUBLE_EQ(parameter.GetNormalizedValue(), 0.5);
    EXPECT_DOUBLE_EQ(parameter.GetNormalizedDefaultValue(), 0.5);
    EXPECT_EQ(textOf(parameter), "0.500");
}

TEST(AAX_CParameter, DefaultOutsideTheTaperIsKeptButTheValueIsConstrained)
{
    // A default of 2.0 lies outside [0,1]: the value reads 1.0, the normalized default reads 1.0,
    // and returning to the default gives 1.0 again.
    const auto parameter = makeParameter(2.0f);
    EXPECT_EQ(valueOf(*parameter), 1.0f);
    EXPECT_DOUBLE_EQ(parameter->GetNormalizedDefaultValue(), 1.0);
    parameter->SetNormalizedValue(0.0);
    parameter->SetToDefaultValue();
    EXPECT_EQ(valueOf(*parameter), 1.0f);
}

TEST(AAX_CParameter, IdentifiersAreCutToThirtyOneCharacters)
{
    const std::string thirtyOne(31, 'i');
    // Up to 31 characters are kept, a 32nd is cut off, and a null identifier becomes empty.
    EXPECT_EQ(makeParameter(0.5f, 0, 1, thirtyOne.c_str())->Identifier(), thirtyOne);
    const std::string thirtyTwo = thirtyOne + "X";
    EXPECT_EQ(makeParameter(0.5f, 0, 1, thirtyTwo.c_str())->Identifier(), thirtyOne);
    EXPECT_STREQ(makeParameter(0.5f, 0, 1, nullptr)->Identifier(), "");
}

TEST(AAX_CParameter, NormalizedValuesGoThroughTheTaper)
{
    struct Case
    {
        float minimum;
        float maximum;
        double normalized;
        float real;
        double normalizedBack;
    };
    // Real = minimum + normalized*(maximum-minimum), with normalized clamped to [0,1]. For [1,0]
    // at 0.25 this gives 1-0.25 = 0.75; for [-10,10] at 0.75 it gives -10+15 = 5; 1.5 clamps to 1
    // and -3 to 0. An empty range [4,4] gives 4, and normalizing back gives 0.5.
    const Case cases[] = {
        {0, 1, 0.25, 0.25f, 0.25}, {0, 1, 1.5, 1.0f, 1.0},      {0, 1, -3.0, 0.0f, 0.0},
        {1, 0, 0.25, 0.75f, 0.25}, {-10, 10, 0.75, 5.0f, 0.75}, {4, 4, 0.9, 4.0f, 0.5},
    };
    for (const Case& c : cases)
    {
        // The default is the range's minimum, so every case starts from a value inside its own
        // taper.
        const auto parameter = makeParameter(c.minimum, c.minimum, c.maximum);
        parameter->SetNormalizedValue(c.normalized);
        EXPECT_EQ(valueOf(*parameter), c.real) << c.minimum << ".." << c.maximum << " at " << c.normalized;
        EXPECT_DOUBLE_EQ(parameter->GetNormalizedValue(), c.normalizedBack);

        float real = 0.0f;
        EXPECT_TRUE(parameter->GetFloatFromNormalizedValue(c.normalized, &real));
        EXPECT_EQ(real, c.real);
        double normalized = -1.0;
        EXPECT_TRUE(parameter->GetNormalizedValueFromFloat(c.real, &normalized));
        EXPECT_DOUBLE_EQ(normalized, c.normalizedBack);
    }
}

TEST(AAX_CParameter, DefaultCanBeSetNormalized)
{
    const auto parameter = makeParameter(0.5f, 0.0f, 10.0f);
    // On [0,10] a normalized 0.3 is 3.0; the 4.0 below is clamped to 1.0.
    parameter->SetNormalizedDefaultValue(0.3);
    EXPECT_DOUBLE_EQ(parameter->GetNormalizedDefaultValue(), 0.3);
    parameter->SetToDefaultValue();
    EXPECT_EQ(valueOf(*parameter), 3.0f);
    parameter->SetNormalizedDefaultValue(4.0);
    EXPECT_DOUBLE_EQ(parameter->GetNormalizedDefaultValue(), 1.0);
}

TEST(AAX_CParameter, StepsRoundToTheNearestAndStayInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        uint32_t steps;
        double normalized;
        uint32_t step;
    };
    // Step = nearest whole number to normalized*(steps-1), with input clamped to [0,1]. 0.5*127 =
    // 63.5 rounds to 64, 0.74*4 = 2.96 rounds to 3, and with two steps 0.49 gives 0 while 0.5
    // gives 1. NaN gives 0, and one step always gives 0.
    const Case toStep[] = {
        {128, 0.5, 64}, {128, 1.0, 127}, {128, 0.0, 0}, {128, -0.2, 0}, {128, 2.0, 127},   {128, nan, 0},
        {2, 0.49, 0},   {2, 0.5, 1},     {1, 0.9, 0},   {5, 0.74, 3},   {2048, 1.0, 2047},
    };
    for (const Case& c : toStep)
    {
        const auto parameter = makeParameter();
        parameter->SetNumberOfSteps(c.steps);
        EXPECT_EQ(parameter->GetStepValueFromNormalizedValue(c.normalized), c.step)
            << c.steps << " steps at " << c.normalized;
    }

    struct StepCase
    {
        uint32_t steps;
        uint32_t step;
        double normalized;
    };
    // Normalized = step/(steps-1), clamped at 1: with five steps, step 2 is 2/4 = 0.5. A step past
    // the last one, even 0xFFFFFFFF, gives 1.0, and with one step every step gives 0.0.
    const StepCase toNormalized[] = {
        {128, 127, 1.0}, {128, 200, 1.0}, {128, 0, 0.0},         {5, 2, 0.5},
        {1, 1, 0.0},     {1, 0, 0.0},     {2, 0xFFFFFFFFu, 1.0},
    };
    for (const StepCase& c : toNormalized)
    {
        const auto parameter = makeParameter();
        parameter->SetNumberOfSteps(c.steps);
        EXPECT_DOUBLE_EQ(parameter->GetNormalizedValueFromStep(c.step), c.normalized)
            << c.steps << " steps, step " << c.step;
    }
}

TEST(AAX_CParameter, SettingAStepSetsItsValue)
{
    const auto parameter = makeParameter(0.0f);
    parameter->SetNumberOfSteps(5);
    // Step 3 of 5 is 3/4, so the value on [0,1] becomes 0.75.
    parameter->SetStepValue(3);
    EXPECT_EQ(valueOf(*parameter), 0.75f);
    EXPECT_EQ(parameter->GetStepValue(), 3u);

    parameter->SetNumberOfSteps(1);
    // With one step, setting step 0 leaves the value at 0.75 while GetStepValue answers 0.
    parameter->SetStepValue(0);
    EXPECT_EQ(valueOf(*parameter), 0.75f);
    EXPECT_EQ(parameter->GetStepValue(), 0u);
}

TEST(AAX_CParameter, ZeroStepsAreRefused)
{
    const auto parameter = makeParameter();
    parameter->SetNumberOfSteps(7);
    // Zero steps are refused and the previous count of 7 stays.
    parameter->SetNumberOfSteps(0);
    EXPECT_EQ(parameter->GetNumberOfSteps(), 7u);
}

TEST(AAX_CParameter, TypeAndOrientationAreStored)
{
    const auto parameter = makeParameter();
    parameter->SetType(AAX_eParameterType_Discrete);
    EXPECT_EQ(parameter->GetType(), AAX_eParameterType_Discrete);
    const AAX_EParameterOrientation inverted =
        AAX_eParameterOrientation_RightMinLeftMax | AAX_eParameterOrientation_TopMinBottomMax |
        AAX_eParameterOrientation_RotarySingleDotMode | AAX_eParameterOrientation_RotaryRightMinLeftMax;
    parameter->SetOrientation(inverted);
    // The combined flags read back unchanged as a single number.
    EXPECT_EQ(parameter->GetOrientation(), 19);
}

TEST(AAX_CParameter, TextConvertsBothWays)
{
    const auto parameter = makeParameter(0.5f);

    AAX_CString text;
    // The value text takes no length: the full text, as without one.
    EXPECT_TRUE(parameter->GetValueString(3, &text));
    EXPECT_STREQ(text.Get(), "0.500");
    EXPECT_TRUE(parameter->GetStringFromNormalizedValue(0.25, text));
    EXPECT_STREQ(text.Get(), "0.250");
    // With a length of 2 the display gives "0" for the same value.
    EXPECT_TRUE(parameter->GetStringFromNormalizedValue(0.25, 2, text));
    EXPECT_STREQ(text.Get(), "0");
    // 7.0 is clamped to 1.0 before display.
    EXPECT_TRUE(parameter->GetStringFromNormalizedValue(7.0, text));
    EXPECT_STREQ(text.Get(), "1.000");

    struct Case
    {
        std::string text;
        bool parses;
        double normalized;
    };
    // Leading spaces and trailing text are accepted, and out-of-range numbers are clamped ("2" to
    // 1.0, "-4" to 0.0). Text that is not a number, empty text, a value beyond float range such as
    // 1e39, and a 100000-digit number fail.
    const Case cases[] = {
        {"0.75", true, 0.75},     {" 0.125 units", true, 0.125}, {"2", true, 1.0},
        {"-4", true, 0.0},        {"abc", false, 0.0},           {"", false, 0.0},
        {"\xC3\xBC", false, 0.0}, {"1e39", false, 0.0},          {std::string(100000, '7'), false, 0.0},
    };
    for (const Case& c : cases)
    {
        // Only the first 16 characters go into the trace, so the long case does not flood the
        // output.
        SCOPED_TRACE(c.text.substr(0, 16));
        const AAX_CString input(c.text.c_str());
        double normalized = -1.0;
        EXPECT_EQ(parameter->GetNormalizedValueFromString(input, &normalized), c.parses);
        // A failed parse leaves the output untouched at -1.0.
        EXPECT_EQ(normalized, c.parses ? c.normalized : -1.0);

        const auto target = makeParameter(0.5f);
        EXPECT_EQ(target->SetValueFromString(input), c.parses);
        // A failed parse leaves the value at the default 0.5.
        EXPECT_DOUBLE_EQ(target->GetNormalizedValue(), c.parses ? c.normalized : 0.5);

        const auto viaInterface = makeParameter(0.5f);
        // The cast picks the overload that takes the AAX_IString interface, so both entry points
        // are tested.
        EXPECT_EQ(viaInterface->SetValueWithString(static_cast<const AAX_IString&>(input)), c.parses);
        EXPECT_DOUBLE_EQ(viaInterface->GetNormalizedValue(), c.parses ? c.normalized : 0.5);
    }
}

TEST(AAX_CParameter, ValueAsTextFillsAnyString)
{
    const auto parameter = makeParameter(0.3f);
    AAX_CString text("old");
    EXPECT_TRUE(parameter->GetValueAsString(&text));
    EXPECT_STREQ(text.Get(), "0.300");
    // A null destination gives false.
    EXPECT_FALSE(parameter->GetValueAsString(nullptr));
}

TEST(AAX_CParameter, ReversedTaperStillConvertsToText)
{
    // On the reversed taper [1,0], normalized 0.25 is 1-0.25 = 0.75; a limit of 4 characters gives
    // "0.75".
    const auto parameter = makeParameter(0.0f, 1.0f, 0.0f);
    AAX_CString text;
    EXPECT_TRUE(parameter->GetStringFromNormalizedValue(0.25, text));
    EXPECT_STREQ(text.Get(), "0.750");
    EXPECT_TRUE(parameter->GetStringFromNormalizedValue(0.25, 4, text));
    EXPECT_STREQ(text.Get(), "0.75");
}

TEST(AAX_CParameter, OnlyFloatAccessorsAnswer)
{
    // A float parameter answers only the float accessors; the bool, int32 and double ones return
    // false and leave their outputs and the value untouched.
    const auto parameter = makeParameter(0.25f);
    bool flag = true;
    int32_t integer = 17;
    double number = 17.0;
    float single = 17.0f;
    AAX_CString text("untouched");

    EXPECT_FALSE(parameter->GetValueAsBool(&flag));
    EXPECT_FALSE(parameter->GetValueAsInt32(&integer));
    EXPECT_FALSE(parameter->GetValueAsDouble(&number));
    EXPECT_FALSE(parameter->GetNormalizedValueFromBool(true, &number));
    EXPECT_FALSE(parameter->GetNormalizedValueFromInt32(1, &number));
    EXPECT_FALSE(parameter->GetNormalizedValueFromDouble(1.0, &number));
    EXPECT_FALSE(parameter->GetBoolFromNormalizedValue(1.0, &flag));
    EXPECT_FALSE(parameter->GetInt32FromNormalizedValue(1.0, &integer));
    EXPECT_FALSE(parameter->GetDoubleFromNormalizedValue(1.0, &number));
    EXPECT_FALSE(parameter->SetValueWithBool(false));
    EXPECT_FALSE(parameter->SetValueWithInt32(0));
    EXPECT_FALSE(parameter->SetValueWithDouble(0.0));
    EXPECT_TRUE(flag);
    EXPECT_EQ(integer, 17);
    EXPECT_EQ(number, 17.0);
    EXPECT_EQ(valueOf(*parameter), 0.25f);

    EXPECT_TRUE(parameter->SetValueWithFloat(0.625f));
    EXPECT_TRUE(parameter->GetValueAsFloat(&single));
    EXPECT_EQ(single, 0.625f);

    // CloneValue returns a new object that the unique_ptr owns and deletes.
    const std::unique_ptr<AAX_IParameterValue> value(parameter->CloneValue());
    EXPECT_STREQ(value->Identifier(), "TSB_000200");
    EXPECT_TRUE(value->GetValueAsFloat(&single));
    EXPECT_EQ(single, 0.625f);
    EXPECT_FALSE(value->GetValueAsBool(&flag));
    EXPECT_FALSE(value->GetValueAsInt32(&integer));
    EXPECT_FALSE(value->GetValueAsDouble(&number));
    // The copied value answers no text either, and leaves the string as it was.
    EXPECT_FALSE(value->GetValueAsString(&text));
    EXPECT_STREQ(text.Get(), "untouched");

    // The copy is detached from the parameter.
    parameter->SetValueWithFloat(0.0f);
    EXPECT_TRUE(value->GetValueAsFloat(&single));
    EXPECT_EQ(single, 0.625f);
}

TEST(AAX_CParameter, ShortenedNamePicksTheLongestThatFits)
{
    const auto parameter = makeParameter();
    parameter->SetName(AAX_CString("Master Level"));
    // With no shortened names, the full name is returned even when it exceeds the limit.
    EXPECT_STREQ(parameter->ShortenedName(4).Get(), "Master Level");

    parameter->AddShortenedName(AAX_CString("MLvl"));
    parameter->AddShortenedName(AAX_CString("Mst Levl"));
    struct Case
    {
        int32_t limit;
        const char* expected;
    };
    // The longest name that fits the limit wins: 6 gives "MLvl" and 11 gives "Mst Levl". When none
    // fits, as with 3 or 0, the shortest is used. A limit of -1, or any limit of 12 or more, gives
    // the full name.
    const Case cases[] = {{6, "MLvl"},          {3, "MLvl"},           {4, "MLvl"},
                          {8, "Mst Levl"},      {11, "Mst Levl"},      {12, "Master Level"},
                          {-1, "Master Level"}, {100, "Master Level"}, {0, "MLvl"}};
    for (const Case& c : cases)
        EXPECT_STREQ(parameter->ShortenedName(c.limit).Get(), c.expected) << c.limit;

    parameter->AddShortenedName(AAX_CString("Levl"));
    // Of the two four-letter names, the one added later is returned here.
    EXPECT_STREQ(parameter->ShortenedName(6).Get(), "Levl");
    parameter->ClearShortenedNames();
    EXPECT_STREQ(parameter->ShortenedName(6).Get(), "Master Level");
}

TEST(AAX_CParameter, AutomationDelegateSeesRegistrationForTheParametersLifetime)
{
    RecordingAutomationDelegate first;
    RecordingAutomationDelegate second;
    {
        const auto parameter = makeParameter();
        // Setting a delegate registers the parameter; switching delegates unregisters it from the
        // old one and registers it with the new one; destruction unregisters it from the current
        // one.
        parameter->SetAutomationDelegate(&first);
        EXPECT_EQ(first.take(), std::vector<std::string>{"register TSB_000200"});
        parameter->SetAutomationDelegate(&second);
        EXPECT_EQ(first.take(), std::vector<std::string>{"unregister TSB_000200"});
        EXPECT_EQ(second.take(), std::vector<std::string>{"register TSB_000200"});
    }
    EXPECT_EQ(second.take(), std::vector<std::string>{"unregister TSB_000200"});
    EXPECT_TRUE(first.calls.empty());

    // Detaching unregisters too, and the destructor then has nothing to do.
    {
        const auto parameter = makeParameter();
        parameter->SetAutomationDelegate(&first);
        parameter->SetAutomationDelegate(nullptr);
        // After detaching, Touch and Release reach no delegate, and first records nothing beyond
        // the register and unregister.
        parameter->Touch();
        parameter->Release();
    }
    EXPECT_EQ(first.take(), (std::vector<std::string>{"register TSB_000200", "unregister TSB_000200"}));
}

TEST(AAX_CParameter, WithAutomationTheHostDecidesTheValue)
{
    RecordingAutomationDelegate host;
    const auto parameter = makeParameter(0.5f);
    parameter->SetAutomationDelegate(&host);
    host.take();

    // With a delegate, the setter only asks the host, through touch, request and release, and
    // stores nothing, so the value stays 0.5.
    parameter->SetNormalizedValue(0.75);
    EXPECT_EQ(host.take(), (std::vector<std::string>{"touch TSB_000200", "request TSB_000200 0.75",
                                                     "release TSB_000200"}));
    EXPECT_EQ(valueOf(*parameter), 0.5f);

    // The host's update stores the value and posts it back.
    parameter->UpdateNormalizedValue(0.75);
    EXPECT_EQ(valueOf(*parameter), 0.75f);
    EXPECT_EQ(host.take(), std::vector<std::string>{"post TSB_000200 0.75"});

    // The same value again is neither stored nor announced.
    parameter->UpdateNormalizedValue(0.75);
    EXPECT_TRUE(host.take().empty());

    // The host's value is constrained for storing but announced as the host sent it.
    parameter->UpdateNormalizedValue(1.5);
    EXPECT_EQ(valueOf(*parameter), 1.0f);
    EXPECT_EQ(host.take(), std::vector<std::string>{"post TSB_000200 1.5"});

    parameter->SetValueWithFloat(0.25f);
    // Setting a value, returning to the default and setting from text each become the same request
    // sequence. None of them is stored, so the value stays at the 1.0 from the host.
    parameter->SetToDefaultValue();
    EXPECT_TRUE(parameter->SetValueFromString(AAX_CString("0.125")));
    EXPECT_EQ(host.take(), (std::vector<std::string>{
                               "touch TSB_000200", "request TSB_000200 0.25", "release TSB_000200",
                               "touch TSB_000200", "request TSB_000200 0.5", "release TSB_000200",
                               "touch TSB_000200", "request TSB_000200 0.125", "release TSB_000200"}));
    EXPECT_EQ(valueOf(*parameter), 1.0f);

    parameter->Touch();
    parameter->Release();
    EXPECT_EQ(host.take(), (std::vector<std::string>{"touch TSB_000200", "release TSB_000200"}));
}

TEST(AAX_CParameter, WithoutAutomationValuesAreStoredAtOnce)
{
    const auto parameter = makeParameter(0.5f);
    // Without a delegate, 1.5 is clamped to 1.0 and stored at once.
    parameter->SetNormalizedValue(1.5);
    EXPECT_EQ(valueOf(*parameter), 1.0f);
    parameter->UpdateNormalizedValue(0.2);
    EXPECT_EQ(valueOf(*parameter), 0.2f);
}

TEST(AAX_CParameter, NewTaperKeepsTheRealOrTheNormalizedValue)
{
    struct Case
    {
        bool preserveValue;
        float real;
        double normalized;
    };
    // Preserving the real value keeps 0.5 on [0,10], which is normalized 0.05. Preserving the
    // normalized 0.5 gives a real value of 5.0.
    const Case cases[] = {{true, 0.5f, 0.05}, {false, 5.0f, 0.5}};
    for (const Case& c : cases)
    {
        const auto parameter = makeParameter(0.5f);
        Taper wider(0.0f, 10.0f);
        parameter->SetTaperDelegate(wider, c.preserveValue);
        EXPECT_EQ(valueOf(*parameter), c.real) << c.preserveValue;
        EXPECT_DOUBLE_EQ(parameter->GetNormalizedValue(), c.normalized) << c.preserveValue;
        // The parameter kept a copy: the caller's delegate may go away.
    }

    // A taper for another value type does not fit and is ignored.
    const auto parameter = makeParameter(0.5f);
    AAX_CBinaryTaperDelegate<bool> binary;
    // A bool taper does not fit a float parameter, so value and normalized value stay at 0.5.
    parameter->SetTaperDelegate(binary, false);
    EXPECT_EQ(valueOf(*parameter), 0.5f);
    EXPECT_DOUBLE_EQ(parameter->GetNormalizedValue(), 0.5);
}

TEST(AAX_CParameter, TaperChangeAnnouncesTheNextHostUpdateEvenWhenUnchanged)
{
    RecordingAutomationDelegate host;
    const auto parameter = makeParameter(0.5f);
    parameter->SetAutomationDelegate(&host);

    Taper same(0.0f, 1.0f);
    // Setting even an identical taper makes the next host update post although the value is
    // unchanged; the second identical update is silent again.
    parameter->SetTaperDelegate(same, true);
    host.take();
    parameter->UpdateNormalizedValue(0.5);
    EXPECT_EQ(host.take(), std::vector<std::string>{"post TSB_000200 0.5"});
    parameter->UpdateNormalizedValue(0.5);
    EXPECT_TRUE(host.take().empty());
}

TEST(AAX_CParameter, NewDisplayIsUsedAndAnnounced)
{
    RecordingAutomationDelegate host;
    const auto parameter = makeParameter(0.5f);
    AAX_CNumberDisplayDelegate<float, 1> oneDecimal;
    // The one-decimal display turns 0.5 into "0.5".
    parameter->SetDisplayDelegate(oneDecimal);
    EXPECT_EQ(textOf(*parameter), "0.5");

    parameter->SetAutomationDelegate(&host);
    host.take();
    Display threeDecimals;
    // With a delegate attached, replacing the display posts the current value to the host.
    parameter->SetDisplayDelegate(threeDecimals);
    EXPECT_EQ(textOf(*parameter), "0.500");
    EXPECT_EQ(host.take(), std::vector<std::string>{"post TSB_000200 0.5"});
}

TEST(AAX_CParameter, ReportsOverlongIdentifiersAndZeroStepsToTheHost)
{
    const aaxtest::StartedModule module;
    const auto fits = makeParameter(0.5f, 0, 1, std::string(31, 'i').c_str());
    const auto tooLong = makeParameter(0.5f, 0, 1, std::string(32, 'i').c_str());
    // Zero steps on the over-long parameter adds the second report; a step count of 1 and the
    // 31-character identifier add none.
    tooLong->SetNumberOfSteps(0);
    fits->SetNumberOfSteps(1);

    const auto& reports = module.services->assertions;
    ASSERT_EQ(reports.size(), 2u);
    struct Expected
    {
        int32_t line;
        const char* condition;
    };
    const Expected expected[] = {{194, "len < eParemeterDefaultMaxIdentifierSize"}, {834, "0 < numSteps"}};
    for (size_t i = 0; i < reports.size(); ++i)
    {
        const std::string& file = reports[i].file;
        // Only the file name after the last slash is compared, so the check does not depend on
        // where the source lives.
        EXPECT_EQ(file.substr(file.find_last_of('/') + 1), "AAX_CParameter.h");
        EXPECT_EQ(reports[i].line, expected[i].line);
        EXPECT_EQ(reports[i].condition, expected[i].condition);
        EXPECT_EQ(reports[i].flags, 1);
    }
}
