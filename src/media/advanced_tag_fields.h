#pragma once

#include "media/advanced_tag_records.h"

#include <array>

// The sixteen fields of the advanced tag by their record names ("Title", "v_rating" ...), for
// showing and setting them by name.
struct RAdvancedTagField {
    const char* name;
    QString RAdvancedTags::*text;   // a text field, or
    qint32 RAdvancedTags::*number;  // a number field
};

const std::array<RAdvancedTagField, 16>& AdvancedTagFields();
