/*
 * Prints the triangle counts of the art models, at the detail they are built with and at 0.2, as a
 * table to read; it holds no expectations.
 */
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/modelling/batches.h"
#include "tests/support/engine_test.h"
using namespace Hometide; using namespace Art; using namespace Props;
// The argument is evaluated once, into m, so both counts describe the same model. The braces let
// uses follow one another without semicolons.
#define T(x) {Model m=x; auto n=ToMesh(m)->Data().TriangleCount(); printf("%s %zu/%zu  ", #x, n, ToMesh(m.WithDetail(.2f))->Data().TriangleCount());}
TEST(Zz, Counts){T(Kitchen())T(ChildRoom())T(Bathroom())T(LivingRoom())T(HairCorner())T(Garden())T(Driveway())T(TableTop(TableKind::Wood))
T(Window())T(Counter())T(Fridge())T(Stove())T(Bunting())T(Apple())T(Mug())T(Plate())T(Teddy())T(Plant())T(Cactus())T(Flower())T(Tree(kGreen,kRed))T(Bush())T(Fence(8))T(Cloud())T(House())T(Sofa())T(Books())T(Bed())T(Rug())T(Foam())T(Duck())T(Table())T(Chair())T(FlowerVase())T(Hairbrush())T(Bow())T(Mirror())T(Bottle())}
