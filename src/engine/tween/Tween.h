#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/TweenParams.h"

// A tween reads its start value, and replaces a running one of the same operation, when its delay ends. A repeat of a
// running request is dropped. Axes that are not named keep their value. On an inactive object a tween stands still.
namespace brisken::Tween {

enum class Kind { Move, Scale, Rotate, Color, Value, Shake };

void MoveTo(Node node, TweenParams params);
void MoveFrom(Node node, TweenParams params);
// Along the object's own axes, and on top of whatever else moves it.
void MoveBy(Node node, TweenParams params);

void ScaleTo(Node node, TweenParams params);
void ScaleFrom(Node node, TweenParams params);

// Each angle takes the shorter way, unless its target is a full turn or more: 720 is two turns from 0.
void RotateTo(Node node, TweenParams params);
// Degrees about the object's own axes; 720 is two turns.
void RotateBy(Node node, TweenParams params);

// Reaches every sprite, text and mesh of the object and of its descendants.
void ColorTo(Node node, TweenParams params);
void ColorTo(Node node, Color color, float time);

// Value tweens never replace one another. T is float, Vec3 or Color.
template <class T = float>
void ValueTo(Node node, std::type_identity_t<ValueTweenParams<T>> params);

// Shakes by up to the amounts, ever less, and settles back. A looping shake reports the end of each shake.
void ShakePosition(Node node, TweenParams params);
void ShakeRotation(Node node, TweenParams params);

// Stopping leaves the values where they are.
void Stop(Node node);
void Stop(Node node, Kind kind);
void StopWithChildren(Node node);
void StopAll();
void Pause(Node node);
void Resume(Node node);
int Count(Node node);

}  // namespace brisken::Tween
