#pragma once

#include "AAX_IACFController.h"

// Host side, second version: notifications, hybrid latency, automation time and host name.
class AAX_IACFController_V2 : public AAX_IACFController
{
public:
    virtual AAX_Result SendNotification(AAX_CTypeID iNotificationType, const void* iNotificationData,
                                        uint32_t iNotificationDataSize) = 0;
    virtual AAX_Result GetHybridSignalLatency(int32_t* oSamples) = 0;
    virtual AAX_Result GetCurrentAutomationTimestamp(AAX_CTransportCounter* oTimestamp) = 0;
    virtual AAX_Result GetHostName(AAX_IString* oHostName) = 0;

protected:
    ~AAX_IACFController_V2() = default;
};
