#pragma once

namespace pellora::ui {

class Form;
class FontProvider;

// value × numerator ÷ denominator rounded to the nearest integer, halves away from zero.
int scaleRounded(int value, int numerator, int denominator);

// Fits a layout made for 96 pixels per inch to a screen of `screenDpi`. The window's font
// height is scaled by the density; when a line of that font is then taller or shorter than a
// line of the same font at 96 dpi, every control below the form has its left and top edges,
// its right and bottom edges and its own font's height scaled by that ratio, and the
// alignment runs again. The form's own size is left alone.
void scaleForDensity(Form& form, FontProvider& fonts, int screenDpi);

}  // namespace pellora::ui
