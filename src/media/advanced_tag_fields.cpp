/*
 * Gives each advanced tag field a name and a member pointer, so callers can read or set an
 * RAdvancedTags field by its name. Exactly one of text and number is set in each entry.
 */
#include "media/advanced_tag_fields.h"

const std::array<RAdvancedTagField, 16>& AdvancedTagFields()
{
    // Built once on first call and shared after that. The order matches the members of
    // RAdvancedTags: fourteen text fields first, then the two number fields.
    static const std::array<RAdvancedTagField, 16> fields = {{
        {"Track", &RAdvancedTags::Track, nullptr},
        {"Title", &RAdvancedTags::Title, nullptr},
        {"Artist", &RAdvancedTags::Artist, nullptr},
        {"Album", &RAdvancedTags::Album, nullptr},
        {"Year", &RAdvancedTags::Year, nullptr},
        {"genre", &RAdvancedTags::genre, nullptr},
        {"comment", &RAdvancedTags::comment, nullptr},
        {"orgartist", &RAdvancedTags::orgartist, nullptr},
        {"composer", &RAdvancedTags::composer, nullptr},
        {"url", &RAdvancedTags::url, nullptr},
        {"copyright", &RAdvancedTags::copyright, nullptr},
        {"encoder", &RAdvancedTags::encoder, nullptr},
        {"bpm", &RAdvancedTags::bpm, nullptr},
        {"v_groups", &RAdvancedTags::v_groups, nullptr},
        {"v_rating", nullptr, &RAdvancedTags::v_rating},
        {"v_synchpos", nullptr, &RAdvancedTags::v_synchpos},
    }};
    return fields;
}
