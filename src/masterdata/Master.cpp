/*
 * Wraps raw master-data bytes as a root view, but only after a null check and a full FlatBuffers
 * verification.
 */
#include "masterdata/Master.h"

#include "masterdata/MasterDataError.h"

#include <string>

Master Master::GetRootAsMaster(std::shared_ptr<const MasterBuffer> buffer) {
    if (buffer == nullptr) {
        throw MasterDataError(MasterDataError::Kind::Verification, "master data: no buffer");
    }
    flatbuffers::Verifier verifier(buffer->Data(), buffer->Size());
    if (!MasterSchema::VerifyMasterBuffer(verifier)) {
        throw MasterDataError(MasterDataError::Kind::Verification,
                              "master data: the buffer of " + std::to_string(buffer->Size()) +
                                  " bytes is not a valid master-data buffer");
    }
    // The root points into the buffer's own bytes, so it is taken before buffer is moved from.
    const auto* root = MasterSchema::GetMaster(buffer->Data());
    return Master(MasterViewKey{}, std::move(buffer), root);
}
