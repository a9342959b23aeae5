/*
 * Scrolls a track's texture while the root's animator is in one of four driving states on layer 0,
 * and otherwise leaves the offset where it stopped.
 */
#include "game/hero/LGT_trackMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace game {

void LGT_trackMove::Start() {
  animator = transform().root().gameObject().GetComponent<eng::Animator>();
  rend = gameObject().GetComponent<eng::Renderer>();
}

void LGT_trackMove::Update() {
  if (!animator || !rend) return;
  const eng::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  const bool back = state.IsName("MoveBack");
  if (!(back || state.IsName("MoveForward") || state.IsName("MoveLeft") || state.IsName("MoveRight"))) return;
  // At the default speed of 30 this is 0.03 per frame, positive only in reverse.
  offset += back ? scrollSpeed / 1000 : -scrollSpeed / 1000;
  rend->material()->mainTextureOffset = {0, offset};  // the renderer's own instance, not the shared one
}

}  // namespace game
