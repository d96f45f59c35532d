/*
 * Checks the exception types and AAX_CheckedResult. Any joins a description with optional function
 * and line text into What(). ResultError is an Any whose description is the result code's name
 * followed by the code in parentheses. AAX_CheckedResult stores a result, and Check() or
 * assignment throws a ResultError for anything but AAX_SUCCESS. After such a throw, LastResult is
 * back at success and LastError holds the failing code. The last test starts a module whose fake
 * services record the trace written before the throw.
 */
#include "AAX_Exception.h"

#include "AaxTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using AAX::Exception::Any;
using AAX::Exception::ResultError;

TEST(AAX_Exception, AnyWhatTextJoinsTheGivenParts)
{
    struct Case
    {
        std::string description, function, line, what;
    };
    // An empty function or line drops its " func:" or " line:" part entirely, with no stray
    // separator, and all-empty parts give an empty What().
    const Case cases[] = {
        {"x", "f", "12", "x func:f line:12"},
        {"x", "", "12", "x line:12"},
        {"x", "f", "", "x func:f"},
        {"x", "", "", "x"},
        {"", "", "", ""},
    };
    for (const Case& c : cases)
    {
        const Any error(c.description, c.function, c.line);
        EXPECT_STREQ(error.What(), c.what.c_str());
        EXPECT_EQ(error.Desc(), c.description);
        EXPECT_EQ(error.Function(), c.function);
        EXPECT_EQ(error.Line(), c.line);
    }
    EXPECT_STREQ(Any("only a description").What(), "only a description");
}

TEST(AAX_Exception, ResultErrorDescribesItsCode)
{
    const ResultError nullObject(AAX_ERROR_NULL_OBJECT);
    EXPECT_STREQ(nullObject.What(), "AAX_ERROR_NULL_OBJECT (-20004)");
    EXPECT_EQ(nullObject.Result(), -20004);
    EXPECT_TRUE(nullObject.Function().empty());
    EXPECT_TRUE(nullObject.Line().empty());

    // The description follows AAX::AsStringResult, so codes in the plug-in range and unknown codes
    // get its generic names.
    EXPECT_STREQ(ResultError(-20700).What(), "plug-in defined error (-20700)");
    EXPECT_STREQ(ResultError(5).What(), "<unknown error code> (5)");
}

TEST(AAX_Exception, ResultErrorCopiesAndMovesEveryField)
{
    ResultError original(AAX_ERROR_UNIMPLEMENTED);
    const ResultError copy(original);
    const ResultError moved(std::move(original));
    // The moved-from original is not read afterwards; only the copy and the move target must carry
    // the code and the built description.
    for (const ResultError* error : {&copy, &moved})
    {
        EXPECT_EQ(error->Result(), AAX_ERROR_UNIMPLEMENTED);
        EXPECT_STREQ(error->What(), "AAX_ERROR_UNIMPLEMENTED (-20009)");
        EXPECT_EQ(error->Desc(), "AAX_ERROR_UNIMPLEMENTED (-20009)");
    }
}

TEST(AAX_Exception, ResultErrorIsCaughtAsAny)
{
    try
    {
        throw ResultError(AAX_ERROR_INVALID_CHUNK_ID);
    }
    catch (const Any& error)
    {
        // ResultError derives from Any, so a handler for Any catches it with the full description.
        EXPECT_STREQ(error.What(), "AAX_ERROR_INVALID_CHUNK_ID (-20007)");
    }
}

TEST(AAX_CheckedResult, AcceptsSuccessOnly)
{
    AAX_CheckedResult success(AAX_SUCCESS);
    EXPECT_NO_THROW(success.Check());
    EXPECT_NO_THROW(success = AAX_SUCCESS);
    EXPECT_EQ(success.LastError(), AAX_SUCCESS);

    // Construction stores without checking.
    AAX_CheckedResult failing(AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(failing.LastResult(), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(failing.LastError(), AAX_SUCCESS);
    try
    {
        failing.Check();
        FAIL() << "an unaccepted result must throw";
    }
    catch (const ResultError& error)
    {
        EXPECT_EQ(error.Result(), AAX_ERROR_NULL_OBJECT);
    }
    // Check() resets the stored result to success as it throws and keeps the code as the last
    // error.
    EXPECT_EQ(failing.LastResult(), AAX_SUCCESS);
    EXPECT_EQ(failing.LastError(), AAX_ERROR_NULL_OBJECT);
    // Back at success: a second check passes until a new failure is stored.
    EXPECT_NO_THROW(failing.Check());
}

TEST(AAX_CheckedResult, AssignmentChecksAtOnce)
{
    AAX_CheckedResult result;
    EXPECT_THROW(result = AAX_ERROR_UNIMPLEMENTED, ResultError);
    EXPECT_EQ(result.LastError(), AAX_ERROR_UNIMPLEMENTED);
    // Check treats every non-zero code as a failure.
    EXPECT_THROW(result = 1, ResultError); // any non-zero code, positive ones too
    EXPECT_EQ(result.LastError(), 1);
    EXPECT_EQ(result.LastResult(), AAX_SUCCESS);
}

TEST(AAX_CheckedResult, TracesTheFailureBeforeThrowing)
{
    aaxtest::StartedModule module;
    AAX_CheckedResult result;
    EXPECT_THROW(result = AAX_ERROR_NULL_OBJECT, ResultError);
    ASSERT_EQ(module.services->traces.size(), 1u);
    // Exactly one trace must be written, with the priority and text the check emits before it
    // throws.
    EXPECT_EQ(module.services->traces[0].priority, 0x04000000);
    EXPECT_EQ(module.services->traces[0].text, "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)");
}
