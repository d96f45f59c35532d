#pragma once

// The interface revision these declarations follow. The module reports
// (AAX_SDK_VERSION << 32) | AAX_SDK_CURRENT_REVISION to the host. Revisions are ordered
// numbers; code compiled against the declarations compares them to switch optional parts on.
//
// No 2.4.0 revision is declared: the transport-state notification that it would switch on in
// the framework's wrapper adds a component property that this plug-in's description does not
// carry.
#define AAX_SDK_VERSION (0x0204)

#define AAX_SDK_2p3p0_REVISION (0x01200000)
#define AAX_SDK_2p3p1_REVISION (0x01210000)
#define AAX_SDK_CURRENT_REVISION (0x013449EA)
