/*
 * Joins parts as a German list: "a", "a und b", "a, b und c"; none gives an empty text.
 */
#include "common/words.h"

namespace common {

std::string Aufzaehlung(const std::vector<std::string>& teile)
{
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0)
            text += i + 1 == teile.size() ? " und " : ", ";
        text += teile[i];
    }
    return text;
}

} // namespace common
