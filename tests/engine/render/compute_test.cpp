/*
 * Runs two compute kernels in a row over one buffer and reads the result back.
 */
#include "engine/render/compute.h"

#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

TEST(ComputeTest, KernelsSeeUploadsAndEachOthersResults) {
  const ComputeBufferRef values = ComputeBuffer::Create(8, sizeof(float));
  values->SetData(std::vector<float>{1, 2, 3}, 2);
  ComputeShader shader("compute_check");
  shader.SetBuffer("_Values", values);
  shader.SetFloat("_Factor", 2);
  shader.SetInt("_Step", 10);
  shader.Dispatch("Scale", 2);
  shader.Dispatch("Raise", 1);

  // The upload gives 0, 0, 1, 2, 3, and zeros; Scale doubles them, then one group of Raise adds 10
  // to the first four.
  EXPECT_THAT(values->GetData<float>(), testing::ElementsAre(10, 10, 12, 14, 6, 0, 0, 0));
  EXPECT_THROW(values->SetData(std::vector<float>{1, 2}, 7), std::out_of_range);
  EXPECT_THROW(shader.Dispatch("NoSuchKernel", 1), FatalError);
}

}  // namespace
}  // namespace Hometide
