/*
 * Linear lookups over the description records: a property's value, a context field by index, or a
 * factory procedure by selector. Each answers the first match, and 0 or nullptr when nothing
 * matches. A component's properties come from its first process procedure.
 */
#include "Description.h"

namespace aaxhost
{
bool PropertyRecord::has(int32_t property) const
{
    for (const auto& [id, stored] : values)
        if (id == property)
            return true;
    return false;
}

int32_t PropertyRecord::value(int32_t property) const
{
    for (const auto& [id, stored] : values)
        if (id == property)
            return stored;
    return 0;
}

const FieldRecord* ComponentRecord::field(AAX_CFieldIndex index) const
{
    for (const FieldRecord& record : fields)
        if (record.index == index)
            return &record;
    return nullptr;
}

const PropertyRecord& ComponentRecord::properties() const
{
    // One shared empty record, so callers always get a reference even when there is no procedure
    // or it has no properties.
    static const PropertyRecord none;
    if (processProcs.empty() || processProcs.front().properties == nullptr)
        return none;
    return *processProcs.front().properties;
}

void* EffectRecord::procedure(AAX_CProcPtrID selector) const
{
    for (const auto& [id, pointer] : procedures)
        if (id == selector)
            return pointer;
    return nullptr;
}
} // namespace aaxhost
