#pragma once

#include <cstddef>
#include <cstdint>

#include "AAX_Errors.h"

// Interface operations sit in fixed slots of their virtual tables, which host and plug-in share:
// every interface declares them in slot order, overloads included (this compiler lists them in
// declaration order). Its ABI gives a virtual destructor two table entries (complete and
// deleting), so the entry of an operation after the destructor is its slot number plus one.

// Calling convention of the callbacks the host invokes directly (process procedures,
// factories). The platform default everywhere this module is built.
#define AAX_CALLBACK

typedef int32_t AAX_Result;
typedef uint32_t AAX_CTypeID;     // four-character codes, first character most significant
typedef const char* AAX_CParamID; // zero-terminated parameter identifier
typedef AAX_CParamID AAX_CPageTableParamID;
typedef const char* AAX_CEffectID;
typedef uint8_t AAX_CBoolean;
typedef int32_t AAX_CPropertyValue;
typedef uint64_t AAX_CTimestamp;
typedef uint64_t AAX_CTimeOfDay;
typedef int64_t AAX_CTransportCounter;
typedef float AAX_CSampleRate;
typedef int32_t AAX_CFieldIndex; // index of a field of the processing context
typedef uint32_t AAX_CTargetPlatform;
typedef int32_t AAX_CSelector;
typedef uint32_t AAX_CProcPtrID;
typedef int32_t AAX_CIndex;
typedef uint32_t AAX_CCount;

// Selectors of the two factory procedures an effect registers.
constexpr AAX_CProcPtrID kAAX_ProcPtrID_Create_EffectParameters = 0;
constexpr AAX_CProcPtrID kAAX_ProcPtrID_Create_EffectGUI = 1;

// Field index of a member of a processing-context struct: its position counted in pointers.
// A constant expression, so it can initialise enumerators.
#define AAX_FIELD_INDEX(aContextType, aMember)                                                               \
    (static_cast<AAX_CFieldIndex>(offsetof(aContextType, aMember) / sizeof(void*)))

// Size of a view, vertical first.
struct AAX_Point
{
    float vert;
    float horz;
};

// Host chunk record as the host lays it out. The data area starts 56 bytes in and is as long as
// fSize says; the record is allocated by the host with room for it.
struct AAX_SPlugInChunkHeader
{
    int32_t fSize;
    int32_t fVersion;
    AAX_CTypeID fManID;
    AAX_CTypeID fProductID;
    AAX_CTypeID fPlugInID;
    AAX_CTypeID fChunkID;
    unsigned char fName[32];
};

struct AAX_SPlugInChunk
{
    int32_t fSize;
    int32_t fVersion;
    AAX_CTypeID fManID;
    AAX_CTypeID fProductID;
    AAX_CTypeID fPlugInID;
    AAX_CTypeID fChunkID;
    unsigned char fName[32];
    char fData[1];
};

static_assert(offsetof(AAX_SPlugInChunk, fChunkID) == 20, "chunk identifier at byte 20");
static_assert(offsetof(AAX_SPlugInChunk, fName) == 24, "chunk name at byte 24");
static_assert(offsetof(AAX_SPlugInChunk, fData) == 56, "chunk data at byte 56");
static_assert(sizeof(AAX_SPlugInChunkHeader) == 56, "chunk header is 56 bytes");

// One short MIDI message with its offset in the current block.
struct AAX_CMidiPacket
{
    uint32_t mTimestamp;
    uint32_t mLength;
    unsigned char mData[4];
    AAX_CBoolean mIsImmediate;
};

// Identifies one plug-in type: manufacturer, product and plug-in codes.
struct AAX_SPlugInIdentifierTriad
{
    AAX_CTypeID mManufacturerID;
    AAX_CTypeID mProductID;
    AAX_CTypeID mPlugInID;
};
