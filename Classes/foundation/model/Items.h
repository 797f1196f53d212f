// What the player holds besides cards: equipment, materials, drawings and training items.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"

namespace game {

class Equipment : public Ref {
public:
    /// From the table alone: level 0, not worn.
    explicit Equipment(std::string_view picId);
    /// A held piece from "pic_id", "id", "level", "hp", "atk", "status", "up" and "sale".
    static Ptr<Equipment> fromJson(const Json& entry);

    std::string getequipmentname() const;
    int getequipmenttype() const { return type; }
    std::string picturePath() const;

    std::string id;
    std::string pic_id;  ///< The key in the table; it also names the picture and the name.
    int type = 0;        ///< The slot it is worn in, 1 to 6.
    int need_level = 0;
    int level = 0;
    int hp = 0;
    int atk = 0;
    bool worn = false;
    bool savedWorn = false;  ///< `worn` as the server last accepted it.
    int add = 0;             ///< What one upgrade adds.
    int upGold = 0;
    int upadd = 0;
    int saleGold = 0;
    int saleadd = 0;
};

class MaterialData : public Ref {
public:
    explicit MaterialData(std::string_view picId) : MaterialData({}, picId, 0) {}
    MaterialData(std::string_view instanceId, std::string_view picId, int count);

    std::string getmaNmae() const;
    /// The picture's path.
    std::string getPicName() const;
    /// Where the material is found, in the player's language.
    std::string getMaterialComeFrom() const;

    std::string id;
    std::string pic_id;
    int sale = 0;  ///< For one piece.
    int num = 0;
};
using Material = MaterialData;

/// A recipe for a piece of equipment.
class DrawingData : public Ref {
public:
    struct Ingredient {
        std::string pic_id;
        int num = 0;

        bool isEmpty() const { return pic_id.empty() || pic_id == "0"; }
    };

    explicit DrawingData(std::string_view picId, std::string_view instanceId = {});

    std::string getName() const;
    /// The picture's path. It is named by the type, not by the key.
    std::string getreelpicName() const;

    std::string id;
    std::string pic_id;
    int type = 0;
    std::string eqid;                     ///< The key of the equipment it makes.
    std::array<Ingredient, 5> materials;  ///< Empty slots come last.
    int gold = 0;
    int stone = 0;
    int level = 0;
    int sale = 0;
};

/// A held training item.
class TowerDatea : public Ref {
public:
    TowerDatea(std::string_view groomId, std::string_view listId, int pieces)
        : groomid(groomId), listid(listId), count(pieces) {}

    const std::string& getPicNameID() const { return listid; }
    /// 1 to 4 train life, 5 to 8 attack.
    int kind() const { return toInt(listid); }

    std::string groomid;
    std::string listid;
    int count = 0;
};

}  // namespace game
