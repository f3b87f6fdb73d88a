#pragma once
// Texts that the interface shows or speaks, written here in English and translated where the
// presentation shows them: mark each with ZODI_TR(context, "text") where it is written, and the
// presentation looks it up with QCoreApplication::translate(context, text). lupdate reads the marker
// as its own QT_TRANSLATE_NOOP (scripts/update-translations tells it so); here it is the text itself.
//
//     constexpr const char* kHint = ZODI_TR("zodi", "Begin by moving %1 (%2).");

#define ZODI_TR(context, text) text
