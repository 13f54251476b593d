= keeper 12

= chapter 百年祭的舞會
+ preview: 全城都在慶祝「奇蹟之夜」一百週年，只有創造奇蹟的人笑不出來。舞曲結束前，他會說出真相嗎？
+ voice: 今晚的第一支舞，可以留給我嗎？
+ gifts: key_1

= ticket 邀請函
@bg workshop @bgm daily @se knock
@title 第三話 | 百年祭的舞會
菲力/laugh/in-left: 限時專送！百年祭舞會的邀請函，一共十二封！
我: 十二封？
菲力/wink/note: 每位守時人各一封。不過其中十一封，是我們寫來逼某人行動的。
@cast 菲力 索倫
索倫/serious/in-right: 菲力，我聽說有一批郵件需要……緊急銷毀。
@do 菲力/surprised/out-left
菲力/off: 任務完成，告辭！
@cast 索倫 @cut letter
索倫/shy: 最底下那一封是我的。改了三十次，最後只剩下一行。
我拆開信。上面寫著：「八點，可以嗎？」

= ticket 三拍子
+ mission: avatar mav_05_901 mav_05_902
+ mission message: 八點的鐘聲響起時，妳已經換好了禮服。今晚的第一支舞，屬於你們兩個。
+ mission presents: gem_30
@bg library @bgm romance @fx light
我不會跳舞。索倫把圖書館的桌子推到牆邊，朝我伸出手。
索倫/smile/nod: 把它想成擒縱器就好。進一格，停，再放開。
@se impact @rattle @do 索倫/surprised/bump
我精準地踩中了他的腳。第七次。
索倫/laugh: 間隔非常穩定，不愧是修鐘師。
? 索倫/no: 妳一直低著頭。是在擔心我的鞋嗎？
* 抬頭的話，離你太近了。 | 4 4
  索倫/shy/heart: ……那就麻煩了。我正打算再靠近半步。
* 我在聽你的心跳數拍子。 | 1 4
  索倫/shy/sweat: 那個現在不太準，請不要參考。
緹歐/off: 呼啊……你們繼續。我只是一本剛好會打呵欠的書。

= ticket 玫瑰與謊言
+ still: still_12_3
+ still name: 第一支舞
+ still text: 水晶燈下，他遞出一朵玫瑰。滿場賓客之中，他的眼裡只有%NAME%。
@bg ballroom @bgm festival @fx sparkles
八點整。水晶燈亮得像正午，雷米的琴聲繞著廊柱打轉。
雷米/wink/note: 在找誰？他在柱子後面深呼吸，已經第四十次了。
@bg still_12_3 @fx petals @bgm romance @flash
索倫: 晚安，美麗的小姐。我是個碰巧路過的人，碰巧帶著一朵玫瑰。
我: 這句是雷米教你的吧？
索倫: 眨眼也是。我練了一個下午，現在有點眨不回來。
我笑著把手交給他。一圈，又一圈，這次我一步也沒有踩錯。
市長: 各位！讓我們舉杯，敬一百年前那場不必付出任何代價的奇蹟！
掌聲之中，他握著我的那隻手，一點一點地冷了下去。

= ticket 偷走一分鐘的人
@bg garden_night @bgm sorrow
我在花園的角落找到他。他沒有回頭。
索倫/sad: 那道浪沒有消失，%NAME%。
@bg harbour_dusk @tone sepia @fx rain @se rain loop @bgm tension now
索倫/off: 那一夜，浪比鐘塔還高。再過一分鐘，它就會落在所有人的屋頂上。
@flash @shake rock @se impact
索倫/off: 所以我從大鐘裡，把那一分鐘整個挖了出來，關進自己的懷錶。
@bg garden_night @tone off @se rain stop @bgm sorrow
索倫/sad: 大鐘從此缺了一拍。它一直在等的，就是我偷走的東西。
? 索倫/serious: 把這座城弄壞的人是我。妳失望了嗎？
* 你一個人扛了一百年？ | 4 1
  我從背後抱住他。他僵了很久，才慢慢把重量分給我一點點。
* 你救了所有人。抬起頭來。 | 1 4
  索倫/surprised: ……從來沒有人，用這麼兇的語氣稱讚過我。
索倫/sad: 不還，時間終究會停。還了，浪就會落下。我找不到第三個答案。

= ticket 第三個答案
@bg rooftop_night @bgm night @se bell @burst chime @tone mono
那天午夜，靜止持續了整整十分鐘。
@cut watch @se impact
喀的一聲，懷錶的玻璃裂開一道細紋。一滴海水滲了出來。
@tone off
索倫/serious: 它撐不久了。也許七天。
索倫/sad: 當年的老修鐘師臨終前要我寫那封信。她說，總有一天，它會寄到對的人手上。
我: 那她有沒有說，對的人脾氣很硬？
索倫/surprised/question: ……沒有。
我: 七天就七天。找不到第三個答案，我就自己做一個。
索倫/shy: 真傷腦筋。我明明早就決定，不再期待任何事了。

= letter 舞會之後
+ love: 35
%NAME%：
我的左腳要我轉告妳，它一點也不痛。
我曾以為，說出那件事之後，妳看我的眼神就會改變。它的確變了，變得更近。我花了一整夜，還是沒能習慣這件事。
那朵玫瑰請插在清水裡。至於那支沒跳完的舞，我記得停在第幾小節。

= premium 第十二顆星
@bg workshop @bgm night @se ticking
@title 特別故事 | 第十二顆星
七點四十分。工房的鏡子太小，我只好踮起腳，一段一段地看自己。
深藍的裙襬上綴著十二顆星，排成鐘面的樣子。
@se knock
索倫/off: %NAME%，馬車到了。我只是來提醒妳，並沒有要催——
@cast 索倫
索倫/surprised/in: ……
我: 怎麼了？是不是哪裡穿反了？
索倫/surprised/startle: 不，完全沒有。我只是忘了自己原本要說什麼。
@do 索倫/shy/to-centre
他走近一步，目光停在我的裙襬上，一顆一顆地數。
索倫/serious: 十一、十二。一顆不差。這是午夜十二點的鐘面。
索倫/sad: 一百年來，我最怕的就是午夜。每到那一刻，懷錶就會重一點。
@fx sparkles @bgm romance fade
索倫/smile: 可是現在，午夜穿在妳身上，看起來一點也不可怕了。
索倫/shy: 我可以……替妳把最後一顆星扶正嗎？
我: 請。今晚它歸你管。
@do 索倫/shy/nod
他的指尖輕輕碰了碰那顆星，像在調一枚最細的齒輪。
索倫/shy/heart: 好了。現在，整座城裡最準的鐘，就是妳。
@se bell
遠處的鐘塔敲了一下。七點四十五分，不是整點，也不在任何計畫裡。
索倫/smile/zoom-in: 走吧。今晚的第一支舞，我已經等了一百年。
