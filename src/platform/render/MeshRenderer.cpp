/*
 * Keeps enabled mesh renderers in one shared list: the enable hook adds, the disable hook removes,
 * Drawn reads.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/EnabledList.h"

namespace platform {

const std::vector<MeshRenderer*>& MeshRenderer::Drawn() { return EnabledList<MeshRenderer>::Items(); }

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }

void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }

}  // namespace platform
