/*
 * Takes objects from two kinds of pool and gives them back. The plain pool keeps objects by type.
 * The other divides one capacity among sub types, here the colours of Confetto, in amounts derived
 * from what Party requests, and it turns idle objects of one colour into another when they are
 * needed.
 */
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ObjectPoolWithSubType.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using PoolTest = GameTest;

struct Confetto final : PoolableByType {
    void Describe(Fields& fields) override { fields("colour", colour); }
    int GetSubType() const override { return colour; }
    void SetSubType(int subType) override { colour = subType; }

    int colour = 0;
};

struct Party final : Component, IPoolableByTypeCounter {
    SubTypeCounts Request() override { return {{1, 6}, {2, 7}, {3, 1}, {4, 8}}; }
};

TEST_F(PoolTest, APoolReusesItsObjectsAndGrowsOnlyWhenAllowed) {
    ObjectPool& pools = ObjectPool::Instance();
    // Two objects that may not become more, against an empty pool below that may grow. So a third
    // Get of type 1 fails, while the first of type 2 succeeds.
    pools.AddNewPool({LoadTemplate("test/Tile"), 2, false, 1});
    pools.AddNewPool({LoadTemplate("test/Row"), 0, true, 2});
    const Ref<SceneObject> first = pools.Get(1);
    EXPECT_EQ(FindObject("Tile"), first);
    EXPECT_TRUE(pools.Get(1));
    EXPECT_FALSE(pools.Get(1));
    EXPECT_TRUE(pools.Get(2));
    EXPECT_FALSE(pools.Get(3));

    pools.Release(1, first);
    // Releasing the same object again must not put it into the pool twice, where two callers could
    // then receive it.
    pools.Release(1, first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pools.GetTotalObjectsInPool(), 1);
    EXPECT_EQ(pools.Get(1), first);
}

TEST_F(PoolTest, SubTypesShareACapacityAndTheLongestIdleGivesWay) {
    const Ref<SceneObject> prefab = CreateObject("Confetto");
    prefab->AddComponent<Confetto>();
    const auto creator = CreateObject("Creator")->AddComponent<PoolWithSubTypeCreator>();
    creator->_poolsSettings = {
        {.Prefab = prefab, .Type = 5, .Reference = creator->Owner().AddComponent<Party>()}};
    Step();
    ObjectPoolWithSubType& pools = ObjectPoolWithSubType::Instance();
    EXPECT_EQ(pools.GetCapacity(), 1 + 2 + 0 + 2);
    EXPECT_FALSE(pools.Get(5, 3));

    Step();
    // Using colour 2 makes colour 4 the one idle for longest.
    for (int i = 0; i < 2; ++i) pools.Release(5, pools.Get(5, 2));
    pools.Get(5, 1);
    // The single object of colour 1 is already out, so one of colour 4 is recoloured. That leaves
    // 2 of colour 2 and 1 of colour 4.
    EXPECT_EQ(pools.Get(5, 1)->GetComponent<Confetto>()->colour, 1);
    const PoolWithSubType& pool = pools.GetPools().at(5);
    EXPECT_EQ(pool.GetDisponibility(2), 2);
    EXPECT_EQ(pool.GetDisponibility(4), 1);
    // These take the last of colour 4 and then both of colour 2. All 5 objects now have colour 1,
    // and nothing is left for another request.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pools.Get(5, 1));
    EXPECT_FALSE(pools.Get(5, 2));
    EXPECT_THAT(pool.GetReport(),
                testing::HasSubstr("[1] subType_name: req: 1, used: 5, dis: 0, last: NaN\n"));

    // The pools belong to their creator and go with it.
    Destroy(creator);
    Step();
    EXPECT_EQ(pools.GetCapacity(), 0);
}

}  // namespace

}  // namespace ringlets
