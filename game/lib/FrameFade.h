#pragma once
// Opacity fades counted in frames. The display stores opacity on a fine decimal grid, so n steps
// of a rounded 1/n fall short of the end (48 steps of 1/48 stop at 0.999984) and a fade that
// tests for its end would be whole one frame late. Here frame k of an n-frame fade shows
// from + (to - from) × k / n, worked out afresh each frame, and frame n shows `to` itself.
//
//   text.setAlpha(FrameFade::next(text.alpha(), 0, 1, 48));  // 1 on the 48th call
namespace FrameFade {

// The opacity one frame further along the fade from `from` to `to` over `frames` frames, given
// the opacity shown now (set by this fade, or `from` before its first frame). Never beyond `to`;
// a fade of no frames stands at `to` at once.
double next(double shown, double from, double to, int frames);

}  // namespace FrameFade
