// Texts of optics/ that a user reads, marked for Qt's lupdate, which finds the
// macro by its name, without optics depending on Qt. Where such a text is
// shown it is translated in the same context (QCoreApplication::translate).
#pragma once

#ifndef QT_TRANSLATE_NOOP
// Spelt as Qt spells it, so that either definition may come first.
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
